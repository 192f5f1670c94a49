#pragma once

#include "app/editor/editor_view.h"
#include "master/customs_offices/office_field.h"
#include "master/customs_offices/tables.h"

class QTreeWidget;

namespace vestar {

/// The fields of a customs office, which its form and its information window share.
class OfficeFields : public Container {
public:
    /// Without captions, the number and the name stand side by side as a heading.
    explicit OfficeFields(bool captionedHeading);

private:
    CustomsOfficeField m_competentOffice{carine.hoffrefnum, carine.hoffname, "Nadležni ured", {}};
    CountryField m_country{carine.ctycode, carine.ctyname, "Država"};
};

/// An office that cannot be edited, beside the tree of its opening hours and roles.
class OfficeInfoView : public EditorView {
public:
    OfficeInfoView();

    /// A memo that cannot be read is logged, and the tree says so.
    void showInfo(const QString& memo);

private:
    QTreeWidget* m_tree;
};

} // namespace vestar
