#include "platform/WinApp.h"

// The program's entry: everything else starts from its static application object.
int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
