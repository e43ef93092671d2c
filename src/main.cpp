// TEMPORARY: the real platform is wired here once the terminal layer lands.
#include <iostream>

int main() {
  std::cout << "zt5307\n";
  return 0;
}
