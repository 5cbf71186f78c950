#include "ui/app.h"

int main(int argc, char** argv) {
    return mus39::ui::runApplication(argc, argv);
}
