#include "controls/fields/text_field.h"
#include "data/database/db.h"
#include "data/devlib/data_cursor.h"
#include "framework/component/registry.h"
#include "legacy/controls/base_controls.h"
#include "legacy/forms/entry_forms.h"
#include "legacy/forms/paged_table_form.h"
#include "legacy/shell_parts/main_form.h"
#include "legacy/users/sign_in.h"
#include "platform/schema/table.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>

namespace vestar {
namespace {

struct Ports : Table {
    Ports() : Table("luke") {}
    Text sifra{this, "sifra", 8, {.caption = "Šifra"}};
    Text naziv{this, "naziv", 30, {.caption = "Naziv"}};
};
const Ports luke;

struct PortEntry : AddForm {
    TextField name{FieldSource("luke", luke.naziv)};
    PortEntry(EditedTable table, const LegacyUser* user) : AddForm(table, user) { setContent(Form{name}); }
};

struct PortForm : PagedTableForm {
    TextField code{FieldSource("luke", luke.sifra)};
    TextField name{FieldSource("luke", luke.naziv)};
    PortForm(DataCursor& adapter, const LegacyUser* user) : PagedTableForm(adapter, user) {
        setColumns("luke.sifra#Šifra;naziv#Naziv#200");
        setDetailPage(Form{code, name});
    }
};

/// Puts the theme settings back as they were: none.
struct NoThemeAfter {
    ~NoThemeAfter() { themeSettings().reset(); }
};

struct BaseControls : testing::Test {
    BaseControls() {
        insertRow(db(), luke, {{luke.sifra, "RI"}, {luke.naziv, "Rijeka"}});
        adapter.sqlParser("SELECT * FROM luke ORDER BY sifra");
        adapter.updateTable = "luke";
        adapter.keyField = "uq_id";
        adapter.initCa();
    }
    static void install(Registry& registry) { registry.addTables({&luke}); }

    /// The colour that a page shows in its empty lower right corner, where only its containers lie.
    static QColor shownColour(QWidget& page) {
        const QImage picture = page.grab().toImage();
        return picture.pixelColor(picture.width() - 4, picture.height() - 4);
    }

    Office office{{.module = install}};
    DataSession session;
    DataCursor adapter{session, "luke"};
    LegacyUser user{.ckorisnik = "ANA"};
};

TEST_F(BaseControls, ACaptionGetsItsHotKeyAndSaveAndOkAreBold) {
    const struct {
        QString caption, shown;
        bool bold;
    } captions[] = {{"Snimi", "&Snimi", true},       {"OK", "&OK", true},
                    {" Ok ", " &Ok ", true},         {"Odustajem", "&Odustajem", false},
                    {"...", "...", false},           {"", "", false},
                    {"Pre&View", "Pre&View", false}, {"Kreni >>", "&Kreni >>", false}};
    for (const auto& each : captions) {
        SCOPED_TRACE(each.caption.toStdString());
        BaseButton button("gumb", each.caption);
        EXPECT_EQ(button.text(), each.shown);
        EXPECT_EQ(button.font().bold(), each.bold);
    }
    EXPECT_EQ(plainButton("brisanje")->text(), "&brisanje");
    EXPECT_THROW(plainButton("spremi"), Error);

    // On the entry form the operator saves with Alt+S; the form has no close box and no minimise button.
    adapter.cursor().append({{"sifra", "PU"}});
    office.onDialog([](Screen entry) {
        auto* form = QApplication::activeModalWidget();
        EXPECT_EQ(form->windowType(), Qt::Tool);
        EXPECT_FALSE(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(form->findChild<QPushButton*>("snimi")->font().bold());
        EXPECT_EQ(form->findChild<QPushButton*>("odustajem")->text(), "&Odustajem");
        entry.type("naziv", "Pula").key("Alt+S");
    });
    EXPECT_TRUE(PortEntry({adapter.cursor(), &adapter}, &user).runEntry());
    EXPECT_EQ(select(luke).where(equals(luke.sifra, "PU")).rows(db()).value(0)[luke.naziv], "Pula");
}

TEST_F(BaseControls, TheControlsTakeTheThemeSettingsOnlyWhenTheHostGivesThem) {
    const NoThemeAfter reset;
    const auto entryLook = [&](auto&& look) {
        office.onDialog([&](Screen entry) {
            look(*QApplication::activeModalWidget());
            entry.press("Odustajem");
        });
        PortEntry({adapter.cursor(), &adapter}, &user).runEntry();
    };
    const QPalette standard = QApplication::palette();
    entryLook([&](QWidget& form) {
        EXPECT_EQ(form.findChild<QPushButton*>("snimi")->palette().color(QPalette::ButtonText),
                  standard.color(QPalette::ButtonText));
        EXPECT_EQ(form.findChild<QLineEdit*>("naziv")->palette().color(QPalette::Base), standard.color(QPalette::Base));
    });

    themeSettings() = ThemeSettings{.buttons = {.font = QFont("DejaVu Serif", 11), .foreColor = QColor("navy")},
                                    .boxes = {.backColor = QColor("lightyellow")},
                                    .labels = {.foreColor = QColor("darkgreen")}};
    entryLook([&](QWidget& form) {
        const auto* save = form.findChild<QPushButton*>("snimi");
        EXPECT_EQ(save->font().family(), "DejaVu Serif");
        EXPECT_EQ(save->font().pointSize(), 11);
        EXPECT_TRUE(save->font().bold());
        EXPECT_EQ(save->palette().color(QPalette::ButtonText), QColor("navy"));
        const auto* name = form.findChild<QLineEdit*>("naziv");
        EXPECT_EQ(name->palette().color(QPalette::Base), QColor("lightyellow"));
        EXPECT_NE(name->font().family(), "DejaVu Serif");
        for (const QLabel* label : form.findChildren<QLabel*>())
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor("darkgreen")) << label->text().toStdString();
    });
    // A button that a host screen places takes them as it is made.
    EXPECT_EQ(BaseButton("cmdadd", "Dodaj").palette().color(QPalette::ButtonText), QColor("navy"));
}

TEST_F(BaseControls, PagesTakeTheMainFormsPageColourAndFollowTheChosenTheme) {
    const auto pagesOf = [](PortForm& form) {
        std::vector<QWidget*> pages;
        for (int index = 0; index < form.pageframe().count(); ++index)
            pages.push_back(form.pageframe().widget(index));
        return pages;
    };
    PortForm before(adapter, &user);
    before.resize(600, 400);
    before.show();
    const QColor standard = shownColour(*pagesOf(before).front());
    EXPECT_EQ(standard, QApplication::palette().color(QPalette::Window));

    QMainWindow window;
    MainForm main(window, "glavni.mpr", {});
    PortForm open(adapter, &user);
    open.resize(600, 400);
    open.show();
    const QColor studio = main.cbm.pageColour();
    EXPECT_NE(studio, standard);
    for (QWidget* page : pagesOf(open))
        EXPECT_EQ(shownColour(*page), studio);

    main.cbm.pad("mnuTheme")->findChild<QAction*>("theme6_2")->trigger();
    const QColor aqua = main.cbm.pageColour();
    EXPECT_NE(aqua, studio);
    for (QWidget* page : pagesOf(open))
        EXPECT_EQ(shownColour(*page), aqua);
    EXPECT_EQ(shownColour(*open.commandbar()), aqua);
    PortForm after(adapter, &user);
    after.resize(600, 400);
    after.show();
    EXPECT_EQ(shownColour(*pagesOf(after).back()), aqua);
    // A form made before there was a main form keeps the colours it was made with.
    EXPECT_EQ(shownColour(*pagesOf(before).front()), standard);
}

} // namespace
} // namespace vestar
