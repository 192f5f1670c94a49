#pragma once

#include <QString>

namespace vestar {

/// An installation with the sample office and this many generated rows besides.
struct Area {
    const char* folder;
    int declarations; ///< each has one item and five messages
    int partners;
    int measures;

    QString database() const;
};

inline constexpr Area smallArea{"small", 1'000, 1'000, 5'000};
inline constexpr Area largeArea{"large", 200'000, 100'000, 500'000};

inline constexpr char operatorPassword[] = "bench";

/// Makes it under the working folder, unless it is there.
void makeArea(const Area& area);

// Of the generated rows, counted from 1. The last declaration is the newest; every tenth has no MRN yet.

QString generatedLrn(int declaration);
QString generatedPartner(int partner);

} // namespace vestar
