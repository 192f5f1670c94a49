#include "legacy/forms/document_form_set.h"

#include "controls/commands/button.h"
#include "controls/containers/page_frame.h"
#include "legacy/controls/base_controls.h"
#include "legacy/forms/toolbars.h"
#include "legacy/grids/init_string.h"

#include <QVBoxLayout>

namespace vestar {

DocumentFormSet::DocumentFormSet(DataCursor& headers, DataCursor& items, const LegacyUser* user, LookupRequest lookup)
    : FormSet(headers, items, user, lookup, Generation{.dataToolbar = true}),
      m_itemPages(std::make_unique<BasePageFrame>("Pageframe2")),
      m_options(std::make_unique<BaseButton>("opcije", "Opcije")) {
    setObjectName("onetomany_v1");
    becomeFormSet(lookup);
    addedit().setObjectName("addEDIT");
    calctotal = false;
    totalBox();
    pageframe_zag().setObjectName("Pageframe1");
    pageframe_zag().setTabText(0, "Lista dokumenata");
    tool_stav().button("exit").show();
    m_options->hide();

    // The items move onto their own page, with the total and the entry panel under them.
    delete layout();
    m_itemPages->addPage(Page{"Page1", "Stavke", Column{stavke(), footerSlot(), unos_stavke()}});
    m_itemPages->addPage(Page{"Page2", "Opcije računa", Stretch{}});
    auto* column = new QVBoxLayout(this);
    if (shownBar())
        column->addWidget(shownBar());
    column->addWidget(&options());
    column->addWidget(&pageframe_zag(), 1);
    column->addWidget(&tool_zag());
    column->addWidget(m_itemPages.get(), 1);
    column->addWidget(&tool_stav());
    column->addWidget(m_options.get());
}

DocumentFormSet::~DocumentFormSet() = default;

bool DocumentFormSet::hotKey(const QKeyEvent& key) {
    // While a header or an item is entered the save bars have the keys.
    return tool_stav().isVisible() && TableForm::hotKey(key);
}

} // namespace vestar
