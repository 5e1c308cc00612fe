/* Identifiers of the program's resources, shared by the resource script and
   the code that loads them. Plain C preprocessor only: windres reads it too. */
#pragma once

#define WISPLET_ICON_ID 1
#define WISPLET_HAND_CURSOR_ID 2
