// Tarko, a marble race for two to four players.
#include "app/tarko_app.h"

int main(int argc, char** argv) {
    return tarko::CTarkoApp().Run(argc, argv);
}
