/*
 * Lays out a customs office in two ways: as the fields by themselves, and as a read-only set of
 * them beside a tree. showInfo() parses the memo first and then rebuilds the tree from the result,
 * so the view can be used again for another office.
 */
#include "master/customs_offices/office_views.h"

#include "master/customs_offices/office_info.h"
#include "platform/diagnostics/error_log.h"

#include <QTreeWidget>

namespace vestar {
namespace {

// The recursion ends at nodes without children. In Qt the parent item owns the new one, so nothing
// is deleted here and clear() on the tree frees them.
void addNodes(QTreeWidgetItem& parent, const std::vector<OfficeInfoNode>& nodes) {
    for (const OfficeInfoNode& node : nodes)
        addNodes(*new QTreeWidgetItem(&parent, QStringList{node.text}), node.children);
}

} // namespace

OfficeFields::OfficeFields(bool captionedHeading) {
    QWidget* code = field(carine.offcode,
                          {.toolTip = "Šifra carinskog ureda u formatu  XXNNNNNN npr. HR041068", .mask = "XXXXXXXX"});
    QWidget* name = field(carine.offname);
    std::vector<Item> lines =
        captionedHeading ? std::vector<Item>{code, name} : std::vector<Item>{Bare(Row{code, name})};
    lines.insert(lines.end(),
                 {field(carine.carinarnic), m_competentOffice, field(carine.strandnum),
                  Labelled{"Mjesto", field(carine.postcode), field(carine.city)}, m_country, field(carine.telnum),
                  field(carine.faxnum), Row{field(carine.geoinfcode), field(carine.unloccode), field(carine.regcode)}});
    m_country.fldValue.setToolTip({});
    setContent(Form(std::move(lines)));
}

OfficeInfoView::OfficeInfoView() : m_tree(new QTreeWidget) {
    m_tree->setObjectName("fldinfo");
    m_tree->setHeaderHidden(true);
    m_tree->setMinimumSize(400, 420);
    auto* fields = new OfficeFields(false);
    fields->setEditable(false);
    setScrollingContent(Row{Column{fields, Stretch{}}, m_tree});
}

void OfficeInfoView::showInfo(const QString& memo) {
    // The parsed tree replaces this message only after parsing has succeeded; if it throws, the
    // single node remains and is what the tree shows.
    std::vector<OfficeInfoNode> nodes{{"Informacije o uredu nije moguće pročitati."}};
    attempt([&] { nodes = parseOfficeInfo(memo); });
    m_tree->clear();
    addNodes(*m_tree->invisibleRootItem(), nodes);
    m_tree->expandAll();
}

} // namespace vestar
