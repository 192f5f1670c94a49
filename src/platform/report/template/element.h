#pragma once

#include "platform/report/paper/page_setup.h"
#include "platform/report/template/formula.h"
#include "platform/report/template/place.h"
#include "platform/report/template/style.h"

namespace vestar::report {

/// The rows that a section, group or detail works on, when they are not those of the element around it.
struct RowSource {
    QString over; ///< a cursor's alias
    QString linkColumn;
    std::optional<Formula> linkValue; ///< evaluated outside
    std::optional<Formula> where;
};

/// A parsed element. Its measures and its text style are final.
struct Element {
    enum Kind { Column, Row, Text, Barcode, Image, Section, Group, Detail, PageBreak };

    Kind kind = Column;
    Place place;
    TextStyle text;
    BoxStyle box;
    std::optional<Formula> condition;
    std::vector<Element> children;

    std::vector<TextPattern> lines;
    std::optional<Formula> alignLike;
    bool vertical = false;
    bool optional = false; ///< an image whose file may be missing
    bool joins = false;    ///< merges with the joining cell on its left

    RowSource rows;
    std::optional<Formula> groupKey;
    bool newPage = false;
    bool keepWithNext = false;
    bool repeats = false;

    bool walksRows() const { return kind == Section || kind == Group || kind == Detail; }
};

struct Template {
    QString title;
    PageSetup setup;
    Element header;
    Element footer;
    Element body;
};

/// Throws ParseError with the file and line of the first fault.
Template loadTemplate(const QString& path);

} // namespace vestar::report
