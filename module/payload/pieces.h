// The pieces of a payload key's value ("Cargo\Pod;Cargo\PodLid"): the texts
// between ";" separators, empty pieces included. A plain function of its
// text, which hwsim lint shares to count the pieces as the module does.
#ifndef HULLWRIGHT_PAYLOAD_PIECES_H
#define HULLWRIGHT_PAYLOAD_PIECES_H

#include <string>
#include <vector>

inline std::vector<std::string> SplitPieces(const std::string &text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(';', start);
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string::npos) return pieces;
        start = end + 1;
    }
}

#endif  // HULLWRIGHT_PAYLOAD_PIECES_H
