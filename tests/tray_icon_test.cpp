#include "support/wisplet_fixture.h"
