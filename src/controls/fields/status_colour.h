#pragma once

#include <QColor>

namespace vestar {

enum class StatusColour {
    Settled,   ///< black
    Changed,   ///< blue: not saved yet
    Unchecked, ///< green: typed and not validated yet
    Invalid    ///< red
};

inline QColor toColor(StatusColour status) {
    switch (status) {
    case StatusColour::Changed: return {0, 0, 255};
    case StatusColour::Unchecked: return {0, 128, 0};
    case StatusColour::Invalid: return {255, 0, 0};
    case StatusColour::Settled: break;
    }
    return {0, 0, 0};
}

} // namespace vestar
