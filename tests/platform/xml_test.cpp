/*
 * Checks XML from parsing to table rows: finding elements by path, refusing bad input with its
 * line, writing messages, and turning cursors into XML and back. The cursor from samples() feeds
 * most of the round trips. Rows read straight from text must match rows read through the document
 * tree, down to the message and line of a refusal, and the last test holds the two together. Some
 * tests write files under relative names, and one runs xmllint.
 */
#include "platform/cursor/cursor_xml.h"
#include "platform/files/files.h"
#include "platform/values/format.h"
#include "platform/values/text.h"
#include "platform/xml/flat_rows.h"
#include "platform/xml/xml_document.h"
#include "platform/xml/xml_writer.h"
#include "support/test_support.h"

namespace vestar {
namespace {

TEST(XmlDocument, FindsByWrittenAndByLocalName) {
    // The declared encoding matters for the bytes; fromText gets text that is already decoded. The
    // prefix x is never declared, and the document must still load.
    const QString text = R"(<?xml version="1.0" encoding="windows-1250"?>
<e:Doc xmlns:e="urn:e" xmlns:o="urn:o"><!-- note -->
  <o:Item e:n="1"><Name> čćž </Name></o:Item>
  <e:Item n="2"/>
  <e:Item><Name>a<![CDATA[<b>]]></Name><x:Loose><Name>deep</Name></x:Loose></e:Item>
</e:Doc>)";
    EXPECT_EQ(decodeXml(toCp1250(text)), text);
    for (const XmlElement& root : {XmlDocument::fromBytes(toCp1250(text)).root(), XmlDocument::fromText(text).root()}) {
        EXPECT_EQ(root.children().size(), 3);
        EXPECT_EQ(root.children("e:Item").size(), 2);
        EXPECT_EQ(root.text("Item/Name"), "čćž");
        // The first e:Item has no Name, so the path goes on to the second, whose CDATA part joins
        // the text before it.
        EXPECT_EQ(root.text("e:Item/Name"), "a<b>");
        EXPECT_EQ(root.child("Item").attribute("n"), "1");
        EXPECT_EQ(root.child("e:Item").line(), 4);
        EXPECT_EQ(root.findAll("Name").size(), 3);
        EXPECT_EQ(root.find("x:Loose/Name").parent().localName(), "Loose");
        // An element searches below itself, so Doc is not found from the root, though the
        // document's own search finds it. Asking a missing element for a child gives another
        // missing one and does not fail.
        EXPECT_FALSE(root.find("Doc/Item").child("Name"));
        // The fragment gains the declarations it uses, o for its tag and e for its attribute, so
        // it can stand alone.
        EXPECT_EQ(root.child("Item").toXml(),
                  R"(<o:Item xmlns:o="urn:o" xmlns:e="urn:e" e:n="1"><Name> čćž </Name></o:Item>)");
        EXPECT_THAT(errorOf([&] { root.required("Item/Code"); }), Holds("Item/Code"));
    }
    EXPECT_EQ(XmlDocument::fromText(text).findAll("Doc/Item").size(), 3);
    EXPECT_THAT(XmlDocument::fromText("<a><b>č</b></a>").toIndentedText(), Holds("<a>\n  <b>č</b>\n</a>"));
}

TEST(XmlDocument, PrefixedNamesStandForTheNamespaceThatThePrefixIsBoundTo) {
    const XmlElement root = XmlDocument::fromText(R"(<m:Msg xmlns:m="urn:msg" xmlns:ct="urn:types">
  <m:Office><ReferenceNumber>none</ReferenceNumber></m:Office>
  <m:Office><m:ReferenceNumber>own</m:ReferenceNumber></m:Office>
  <m:Office><t:ReferenceNumber xmlns:t="urn:types">other prefix</t:ReferenceNumber></m:Office>
  <m:Office><ct:ReferenceNumber xmlns:ct="urn:else">rebound</ct:ReferenceNumber></m:Office>
  <m:Office><ct:ReferenceNumber>bound</ct:ReferenceNumber></m:Office>
</m:Msg>)")
                                .root();
    QStringList found;
    // The root binds ct to urn:types, and that namespace decides the match: t bound to the same
    // one is found, ct rebound to urn:else is not. Names without a prefix match by local name,
    // hence all five below.
    for (const XmlElement& office : root.children("Office"))
        found << office.text("ct:ReferenceNumber");
    EXPECT_EQ(found, (QStringList{"", "", "other prefix", "", "bound"}));
    EXPECT_EQ(root.children("Office/ReferenceNumber").size(), 5);
    EXPECT_EQ(XmlDocument::fromText("<a><x:b>unbound</x:b></a>").root().text("x:b"), "unbound");
}

TEST(XmlDocument, RefusesMalformedAndDangerousInput) {
    // With the file in place, the refusal of the external entity below cannot come from a missing
    // target.
    writeFile("secret.txt", "tajna");
    QByteArray bomb = "<!DOCTYPE a [<!ENTITY e 'ha'>";
    // Each round defines an entity as ten of the one before. Twelve rounds lead to the name of
    // thirteen letters, which would expand to 10^12 copies of 'ha'.
    for (QByteArray name = "e"; name.size() < 13; name += 'e')
        bomb += "<!ENTITY e" + name + " '" + QByteArray('&' + name + ';').repeated(10) + "'>";
    // Each text goes with the line its error must report. E8 before a tag is not valid UTF-8, 81
    // has no character in windows-1250, and the 5000 nested elements are well formed but still
    // refused.
    const std::pair<QByteArray, int> cases[] = {
        {"", 1},
        {"<a>\n<b>\n</a>", 3},
        {"<a/>\n<b/>", 2},
        {"<a>\n\xE8</a>", 2},
        {"<?xml version='1.0' encoding='windows-1250'?><a>\x81</a>", 1},
        {"\n<!DOCTYPE a [<!ENTITY x SYSTEM 'secret.txt'>]><a>&x;</a>", 2},
        {"<?xml version='1,0'?>" + bomb + "]><a b='&eeeeeeeeeeeee;'/>", 1}, // behind another fault
        {"<!DOCTYPE a SYSTEM 'a.dtd'><a>&x;</a>", 1},
        {QByteArray("<a>").repeated(5000) + QByteArray("</a>").repeated(5000), 1},
    };
    for (const auto& [bytes, line] : cases) {
        try {
            XmlDocument::fromBytes(bytes, "poruka.xml");
            ADD_FAILURE() << bytes.left(60).toStdString();
        } catch (const ParseError& error) {
            EXPECT_EQ(error.line(), line) << error.what();
            EXPECT_THAT(error.message(), Holds("poruka.xml"));
        }
    }
}

TEST(XmlWriter, WritesMessagesOnOneLine) {
    XmlWriter xml;
    xml.group("m:A ", {{"xmlns:m", "urn:m"}, {"b", "\"1\"\n"}}, [&] {
        // The text &lt; is plain data, so its ampersand is escaped again. The control character,
        // which XML 1.0 cannot hold, is dropped and the outer blanks are trimmed. The null value
        // at the end still gets an empty tag.
        for (const Value& value :
             QList<Value>{" č &lt; '\x01' ", 1250.500_d, true, QDateTime({1900, 1, 1}, {0, 0}), {}})
            xml.addNotEmptyTag("v", value);
        // The date 1900-01-01 counts as empty here, while the same day as a date and time was
        // written above.
        for (const Value& value : QList<Value>{" \t\r\n", 0, false, QDate(), QDate(1900, 1, 1)})
            xml.addNotEmptyTag("never", value);
        xml.addTag("z", false).addTag("d", QDate(2014, 3, 7));
        // The group is still open here, so its text is incomplete.
        EXPECT_THROW(xml.text(), Error);
    });
    EXPECT_EQ(xml.text(), R"(<m:A xmlns:m="urn:m" b="&quot;1&quot;&#10;"><v>č &amp;lt; &apos;&apos;</v><v>1250.5</v>)"
                          "<v>1</v><v>1900-01-01T00:00:00</v><v></v><z>0</z><d>2014-03-07</d></m:A>");
}

Cursor samples() {
    Cursor cursor("CA__Item", {{"code", ColumnType::Text, 12},
                               {"note", ColumnType::Memo},
                               {"mass", ColumnType::Number, 10, 3},
                               {"pieces", ColumnType::Integer},
                               {"sealed", ColumnType::Logical},
                               {"due", ColumnType::Date},
                               {"arrived", ColumnType::DateTime}});
    // This row holds a leading blank, markup characters, line breaks, the CDATA end mark and
    // characters outside windows-1250. The row after it stays blank, so empty fields make the
    // round trip too.
    cursor.append({{"code", " Đ<\"&'"},
                   {"note", "prvi\r\n\tdrugi ]]> Ω 😀"},
                   {"mass", -1.25_d},
                   {"pieces", 7},
                   {"sealed", true},
                   {"due", QDate(2026, 2, 1)},
                   {"arrived", QDateTime({2026, 2, 1}, {9, 5, 7})}});
    cursor.append();
    return cursor;
}

TEST(CursorXml, EveryFormReadsBackExactly) {
    const Cursor cursor = samples();
    for (const XmlForm form : {XmlForm::Attributes, XmlForm::Elements, XmlForm::ElementsWithSchema}) {
        const QString text = cursorToXml(cursor, form);
        EXPECT_EQ(rowsFromXml(text, cursor.columns()), cursor.rows());
        EXPECT_EQ(rowsFromXml(XmlDocument::fromBytes(encodeXmlCp1250(text)).root(), cursor.columns()), cursor.rows());
    }
    const QString kept = cursorToXml(cursor, XmlForm::Attributes, [](auto& row) { return row.at("sealed").logical(); });
    EXPECT_EQ(kept.count("<row "), 1);
    EXPECT_THAT(kept, Holds(R"(mass="-1.25" pieces="7" sealed="true" due="2026-02-01")"));
}

TEST(CursorXml, InlineSchemaDescribesTheRows) {
    const Cursor cursor = samples();
    const XmlElement root = XmlDocument::fromText(cursorToXml(cursor, XmlForm::ElementsWithSchema)).root();
    const Cursor read = cursorFromXml(root, "read");
    EXPECT_EQ(read.columns(), cursor.columns());
    EXPECT_EQ(read.rows(), cursor.rows());

    // Makes the digit counts negative: still well-formed XML, but no possible column.
    const QString absurd = root.toXml().replace("totalDigits value=\"", "totalDigits value=\"-");
    EXPECT_THROW(cursorFromXml(XmlDocument::fromText(absurd).root(), "read"), ParseError);

    // Schema and rows go into separate files so that xmllint can judge one against the other.
    writeFile("rows.xsd", root.child("schema").toXml().toUtf8());
    writeFile("rows.xml", encodeXmlCp1250(cursorToXml(cursor, XmlForm::Elements)));
    runTool("xmllint", {"--noout", "--schema", "rows.xsd", "rows.xml"});
}

TEST(CursorXml, ReadsOtherWritersButNoPartOfABadText) {
    Cursor cursor = samples();
    cursor.clear();
    appendFromXml(cursor, "<Any><x CODE='a' other='1'><Pieces> 3 </Pieces></x></Any>");
    // Root and row names do not matter, columns match case-blind from attributes and child
    // elements alike, and the unknown attribute is ignored.
    EXPECT_EQ(cursor.rows(), QList{Record(cursor.blankRow()).set("code", "a").set("pieces", 3)});
    // The first row is good, yet it must not be added when the second fails. The mass has twelve
    // digits for a column ten wide.
    for (const char* field : {"due='31.02.'", "mass='123456789012'"})
        EXPECT_THROW(appendFromXml(cursor, QString("<a><r/><r %1/></a>").arg(field)), ParseError);
    EXPECT_EQ(cursor.count(), 1);
}

/// The rows as text, or the refusal with its line.
QString outcomeOf(const std::function<QList<Record>()>& read) {
    try {
        QStringList rows;
        for (const Record& row : read()) {
            QStringList fields;
            // The type number is included because text alone could hide a difference, such as a
            // number read as text.
            for (const QString& name : row.names())
                fields << name + '=' + toNeutral(row.at(name)) + '/' + QString::number(int(row.at(name).type()));
            rows << fields.join(' ');
        }
        return rows.join('\n');
    } catch (const ParseError& error) {
        return QString("%1 (%2)").arg(error.message()).arg(error.line());
    }
}

TEST(CursorXml, EmbeddedTableReadsAsTheTreeReadsItAndIsRefusedAlike) {
    const std::vector<ColumnSpec> columns = samples().columns();
    const QString written = cursorToXml(samples());
    const QString small = "<a>\n\t<r code='x' pieces = \"3\"/>\n\t<r></r>\n</a>";
    // The flag says whether readFlatRows takes the text, not whether the text is valid: the CRLF
    // case is sound XML and still declined. Either way the outcome must equal the tree's.
    const std::pair<QString, bool> cases[] = {
        {written, true},
        {u'\xFEFF' + QString(" \n") + written + "\n", true},
        {small, true},
        {"<BSKData/>", true},
        {"<?xml version='1.0' encoding='foo'?><a><r note='&#10;&#0065;&#xd;&#9;&#x1F600;&#xfffd;'/></a>", true},
        {"<a>\n<r/>\n<r due='31.02.'/></a>", true},
        {"<a>\n<r mass='123456789012'/></a>", true},
        {"<a>\r\n<r code='x'/>\r\n</a>", false},
        {"<a><r code='1\n2\t3'/></a>", false},
        {"<a><r\ncode='x'/></a>", false},
        {"<a><r code='x'><pieces>3</pieces></r></a>", false},
        {"<a><!-- c --><r/></a>", false},
        {"<a>text<r/></a>", false},
        {"<a xmlns='urn:x'><r/></a>", false},
        {"<a><schema xmlns='http://www.w3.org/2001/XMLSchema'/><r code='y'/></a>", false},
        {"<a><r code='1' code='2'/></a>", false},
        {"<a><r code='1'pieces='2'/></a>", false},
        {"<a><r code='&bogus;'/></a>", false},
        {"<a><r code='&#0;'/></a>", false},
        {"<a><r code='<'/></a>", false},
        {"<a><r/></b>", false},
        {"<a><r/>", false},
        {"<a/><b/>", false},
        {"<?xml version='1.1'?><a/>", false},
        {"<?xml version='1.0' standalone='maybe'?><a/>", false},
    };
    for (const auto& [text, flat] : cases) {
        const auto tree = [&] { return rowsFromXml(XmlDocument::fromText(text).root(), columns); };
        EXPECT_EQ(readFlatRows(text).has_value(), flat) << text.toStdString();
        EXPECT_EQ(outcomeOf([&] { return rowsFromXml(text, columns); }), outcomeOf(tree)) << text.toStdString();
    }

    // Whatever a broken text becomes, both read it alike.
    for (const QString& seed : {written, small}) {
        // Each position gives fourteen variants: one with its character removed and thirteen with
        // a character inserted before it. They need no expected results, as the tree's outcome is
        // the standard.
        for (qsizetype at = 0; at < seed.size(); ++at) {
            QStringList texts{QString(seed).remove(at, 1)};
            for (const QChar inserted : QStringView(u"<>&\"' \n=/x;#\r"))
                texts << QString(seed).insert(at, inserted);
            for (const QString& text : texts) {
                const auto tree = [&] { return rowsFromXml(XmlDocument::fromText(text).root(), columns); };
                EXPECT_EQ(outcomeOf([&] { return rowsFromXml(text, columns); }), outcomeOf(tree)) << text.toStdString();
            }
        }
    }
}

} // namespace
} // namespace vestar
