#include "app/frm_wisplet.h"
#include "platform/program.h"

int main(int argc, char** argv) {
    return platform::runProgram(argc, argv, wisplet::StartWisplet);
}
