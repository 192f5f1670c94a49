#pragma once

#include <QString>

#include <vector>

namespace vestar {

struct OfficeInfoNode {
    QString text;
    std::vector<OfficeInfoNode> children = {};
};

/// The memo `carine.info` as a tree: seasons, their lines of opening hours, traffic types, roles. Throws ParseError
/// when the memo is not well-formed.
std::vector<OfficeInfoNode> parseOfficeInfo(const QString& memo);

} // namespace vestar
