// The yardstick of the single-case start-up figure: a C++ program that only prints a line.
#include <iostream>

int main() {
    std::cout << "started\n";
}
