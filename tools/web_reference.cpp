// The native side of the browser module's bit-for-bit test: for each share address on standard
// input (one a line), prints what the page's sweep call answers for it, on one line, computed by
// this machine's native build. The module under Node must print the same text, byte for byte;
// equal JSON text means equal doubles, since each is written in its shortest round-trip form.
//
//   web_reference < addresses.txt > expected.jsonl

#include <iostream>
#include <string>

#include "web/page_api.h"

int main() {
    std::ios::sync_with_stdio(false);
    std::string address;
    while (std::getline(std::cin, address)) {
        std::cout << mus39::web::sweep(address) << '\n';
    }
    return std::cout ? 0 : 1;
}
