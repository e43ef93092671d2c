#include "data/menu_tables.h"

namespace zt::data {

namespace {
// clang-format off
constexpr MenuValue kMenuValues[] = {
    // TOP MENU (command code 00)
    1, 2, "TOP MENU", 4, 40, 2,
    " File   ", "F", 1, 7, 1, 2,
    " Screen ", "S", 1, 8, 1, 12,
    " Clone  ", "C", 1, 7, 1, 22,
    " Print  ", "P", 1, 7, 1, 32,
    "^D:Gp", "^R:n0401", "^L:b0104", "^Q:r", "^E:Gp", "^H:Hp",
    "G00:r", "G01:c10", "G02:c20", "G03:c30", "G04:c40",
    "H00:h00", "H01:h01", "H02:h02", "H03:h03", "H04:h04",
    "F:m01:^E", "S:m02:^E", "C:m03:^E", "P:m04:^E",
    "",

    // File (10)
    3, 2, "", 4, 8, 5,
    " Load  ", "L", 1, 7, 1, 1,
    " Save  ", "S", 1, 7, 2, 1,
    " Dos   ", "D", 1, 7, 3, 1,
    " Quit  ", "Q", 1, 7, 4, 1,
    "^U:b0000", "^D:n0404", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h10",
    "G00:r", "G01:c11", "G02:c12", "G03:c13", "G04:c14",
    "L:m01:^E", "S:m02:^E", "D:m03:^E", "Q:m04:^E",
    "",

    // Screen (20)
    3, 12, "", 6, 13, 7,
    " Common     ", "C", 1, 12, 1, 1,
    " User    ch ", "U", 1, 12, 2, 1,
    " ITUsimp ch ", "I", 1, 12, 3, 1,
    " Freq. range", "F", 1, 12, 4, 1,
    " Mode       ", "M", 1, 12, 5, 1,
    " Info.      ", "N", 2, 12, 6, 1,
    "^U:b0000", "^D:n0606", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h20",
    "G00:r", "G01:j61", "G02:j62", "G03:j63", "G04:j64", "G05:j65", "G06:j66",
    "C:m01:^E", "U:m02:^E", "I:m03:^E", "F:m04:^E", "M:m05:^E", "N:m06:^E",
    "",

    // Clone (30)
    3, 21, "", 3, 12, 4,
    " PC -> TR  ", "P", 1, 11, 1, 1,
    " PC <- TR  ", "T", 7, 11, 2, 1,
    " RS-232C   ", "R", 1, 11, 3, 1,
    "^U:b0000", "^D:n0303", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h30",
    "G00:r", "G01:c31", "G02:c32", "G03:c33",
    "P:m01:^E", "T:m02:^E", "R:m03:^E",
    "",

    // Print (40)
    3, 31, "", 1, 10, 2,
    " Current ", "C", 1, 9, 1, 1,
    "^U:b0000", "^D:n0101", "^R:r:^R:^E", "^L:r:^L:^E", "^Q:r", "^E:Gp", "^H:h40",
    "G00:r", "G01:c41",
    "C:m01:^E",
    "",

    // Port (33)
    5, 33, "", 2, 10, 3,
    " Port #1 ", "1", 7, 9, 1, 1,
    " Port #2 ", "2", 7, 9, 2, 1,
    "^U:n0201", "^D:b0102", "^E:Gp", "^Q:r", "^H:h33",
    "G01:r", "G02:r",
    "1:m01:^E", "2:m02:^E",
    "",
};
// clang-format on
}  // namespace

std::span<const MenuValue> MenuTableValues() { return kMenuValues; }

}  // namespace zt::data
