#pragma once

#include "data/database/db.h"
#include "g2b/tables.h"
#include "support/customs.h"
#include "support/test_support.h"

#include <QDir>
#include <QTest>

namespace vestar {

/// An office without documents, and its customs.
struct FollowUps : testing::Test {
    Office office;
    Customs customs{office};

    FollowUps() { customs.answersByItself = false; }

    static QList<Record> stored(const Table& table) { return select(table).orderBy(table.uq_id).rows(db()); }
    static QDir drafts() { return {"G2B documents/drafts"}; }
    static void rightClick(const Screen& screen, const char* button) {
        QTest::mouseClick(&screen.control(button), Qt::RightButton);
    }
};

/// "Group(ct:Leaf=text ...)": the element with its names as written, for comparing a whole section.
inline QString outline(const XmlElement& element) {
    QStringList children;
    for (const XmlElement& child : element.children())
        children << outline(child);
    return element.name() + (children.isEmpty() ? '=' + element.text() : '(' + children.join(' ') + ')');
}

/// The outlines of what a generator writes.
inline QStringList outlineOf(void (*generate)(XmlWriter&, const Record&), const Record& row) {
    XmlWriter xml;
    xml.group("message", {{"xmlns:ct", "urn:types"}}, [&] { generate(xml, row); });
    QStringList sections;
    for (const XmlElement& section : XmlDocument::fromText(xml.text()).root().children())
        sections << outline(section);
    return sections;
}

} // namespace vestar
