/*
 * Applies the shared look to controls and forms and checks what the operator would see: hot keys,
 * fonts, colours, flat or raised drawing, keyboard convention and page colour. The look comes from
 * "theme." settings that are cached, so a test writes them through setTheme and only then applies
 * the look. Settings written earlier in a test stay in force until they are overwritten, which
 * makes the order of the steps matter. The fixture supplies a one-row table, a cursor adapter over
 * it and a user for the tests that open whole forms.
 */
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
#include "platform/settings/settings.h"
#include "platform/sql/select.h"
#include "support/office.h"
#include "support/test_support.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>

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
        // Each column is alias.field#caption with an optional width after it, and semicolons part
        // the columns; here the second column gives its width, 200.
        setColumns("luke.sifra#Šifra;naziv#Naziv#200");
        setDetailPage(Form{code, name});
    }
};

/// Writes the theme's settings, each "TXTE_BACKCOLORX=16777215", and has the controls made from now on read them.
void setTheme(const QStringList& settings) {
    // The name is what stands before the first equals sign and the value is everything after it,
    // so a value may itself hold one.
    for (const QString& each : settings)
        setSetting("theme." + each.section('=', 0, 0), each.section('=', 1));
    // Must follow the writing: the settings are remembered once read, and controls made next would
    // otherwise take the earlier theme.
    forgetThemeSettings();
}

struct BaseControls : testing::Test {
    // The members are built before this body runs, so the office's database already knows the
    // table when the row goes in. The query, the table to update and its key are set before
    // initCa, which opens the adapter with them.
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
        // Reads the colour from a rendered picture and not from the palette, so a container that
        // paints over its page is noticed too.
        const QImage picture = page.grab().toImage();
        return picture.pixelColor(picture.width() - 4, picture.height() - 4);
    }

    // Declared first, so it is built before the session, the adapter and the user, and destroyed
    // after them.
    Office office{{.module = install}};
    DataSession session;
    DataCursor adapter{session, "luke"};
    LegacyUser user{.ckorisnik = "ANA"};
};

TEST_F(BaseControls, ACaptionGetsItsHotKeyAndUnderTheThemeOnlySaveAndOkAreBold) {
    // The bold column holds only under a theme. Blanks around " Ok " and words after "Snimi" do
    // not hinder the match. The ampersand goes before the first letter, not before a leading
    // blank; "..." has no letter to take one, and "Pre&View" keeps the one it has.
    const struct {
        QString caption, shown;
        bool bold;
    } captions[] = {
        {"Snimi", "&Snimi", true},
        {"ok", "&ok", true},
        {" Ok ", " &Ok ", true},
        {"Snimi i zatvori", "&Snimi i zatvori", true},
        {"Odustajem", "&Odustajem", false},
        {"...", "...", false},
        {"", "", false},
        {"Pre&View", "Pre&View", false},
        {"Kreni >>", "&Kreni >>", false},
    };
    // A button that its screen made bold, and one that it did not.
    const auto made = [](const QString& caption, bool bold) {
        auto button = std::make_unique<QPushButton>(caption);
        QFont font = button->font();
        font.setBold(bold);
        button->setFont(font);
        applyBaseLook(*button);
        return button;
    };
    // The round without a theme has to come first, because the settings written for the second
    // round remain.
    for (const bool themed : {false, true}) {
        if (themed)
            setTheme({"TXTE_BACKCOLORX=16777215"});
        for (const auto& each : captions) {
            SCOPED_TRACE((themed ? "theme " : "") + each.caption.toStdString());
            for (const bool screenBold : {false, true}) {
                const auto button = made(each.caption, screenBold);
                EXPECT_EQ(button->text(), each.shown);
                // Under a theme the caption alone decides, so a button that its screen made bold
                // loses that unless it saves or confirms. Without a theme the screen's own choice
                // stands.
                EXPECT_EQ(button->font().bold(), themed ? each.bold : screenBold);
            }
        }
    }
    EXPECT_EQ(plainButton("brisanje")->text(), "&brisanje");
    // Only known names give a plain button; an unknown one throws and does not return an empty
    // button.
    EXPECT_THROW(plainButton("spremi"), Error);

    // On the entry form the operator saves with Alt+S; the form has no close box and no minimise button.
    adapter.cursor().append({{"sifra", "PU"}});
    // The steps are handed over before runEntry is called, since that call returns only when the
    // modal form has closed. Alt+S works because the caption "Snimi" was given its ampersand.
    office.onDialog([](Screen entry) {
        auto* form = QApplication::activeModalWidget();
        EXPECT_EQ(form->windowType(), Qt::Tool);
        EXPECT_FALSE(form->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint));
        EXPECT_TRUE(form->findChild<QPushButton*>("snimi")->font().bold());
        EXPECT_EQ(form->findChild<QPushButton*>("odustajem")->text(), "&Odustajem");
        entry.type("naziv", "Pula").key("Alt+S");
    });
    EXPECT_TRUE(PortEntry({adapter.cursor(), &adapter}, &user).runEntry());
    // Read back from the database and not from the cursor, which proves that the hot key saved the
    // row and did not merely close the form.
    EXPECT_EQ(select(luke).where(equals(luke.sifra, "PU")).rows(db()).value(0)[luke.naziv], "Pula");
}

TEST_F(BaseControls, EachKindTakesTheEnabledOrTheDisabledLookOfTheThemeWhenTheSettingsGiveOne) {
    const QPalette standard = QApplication::palette();
    QWidget form;
    auto* text = new QLineEdit(&form);
    auto* readOnly = new QLineEdit(&form);
    readOnly->setReadOnly(true);
    auto* list = new QListWidget(&form);
    auto* edit = new QPlainTextEdit(&form);
    auto* combo = new QComboBox(&form);
    auto* check = new QCheckBox("Aktivan", &form);
    auto* button = new QPushButton("Dodaj", &form);
    auto* label = new QLabel("Naziv", &form);
    auto* disabledLabel = new QLabel("Šifra", &form);
    disabledLabel->setEnabled(false);
    auto* disabledButton = new QPushButton("Briši", &form);
    disabledButton->setEnabled(false);
    // Taken before any look is applied: read-only boxes and disabled labels are expected to show
    // this colour and not TXTD_BACKCOLORX.
    const QColor formBack = form.palette().color(form.backgroundRole());
    // Text-like controls carry their back colour in the Base role, while check boxes and labels
    // carry it in Window, hence the parameter.
    const auto backOf = [](const QWidget* control, QPalette::ColorRole role = QPalette::Base) {
        return control->palette().color(role);
    };
    const auto foreOf = [](const QWidget* control) { return control->palette().color(QPalette::Text); };

    // Without TXTE_BACKCOLORX the other settings give nothing but to check boxes.
    setTheme({"TXTE_FORECOLORX=128", "TXTE_FONTNAMEX=DejaVu Serif", "TXT_SPECIALEFFECTX=Plan"});
    applyBaseLookWithin(form);
    EXPECT_EQ(foreOf(text), standard.color(QPalette::Text));
    EXPECT_NE(text->font().family(), "DejaVu Serif");
    EXPECT_FALSE(button->isFlat());
    // 128 is below 256, so it is red 128 with no green and no blue.
    EXPECT_EQ(foreOf(check), QColor(128, 0, 0));
    EXPECT_EQ(check->font().family(), "DejaVu Serif");

    // Yellow on navy enabled, grey on white disabled; a colour is red + 256 × green + 65536 × blue.
    setTheme({"TXTE_BACKCOLORX=8388608", "TXTE_FORECOLORX=65535", "TXTE_FONTNAMEX=DejaVu Serif", "TXTE_FONTSIZEX=11",
              "TXTE_FONTBOLDX=1", "TXTE_FONTITALICX=0", "TXTE_BORDERCOLORX=255", "TXTD_BACKCOLORX=16777215",
              "TXTD_FORECOLORX=8421504", "TXTD_FONTNAMEX=DejaVu Sans Mono", "TXTD_FONTSIZEX=abc", "TXTD_FONTITALICX=1",
              "TXTD_BORDERCOLORX=zeleno", "TXT_SPECIALEFFECTX=3D"});
    applyBaseLookWithin(form);
    // 8388608 = 128 × 65536 gives blue 128, the navy; 65535 = 255 + 256 × 255 gives red and green,
    // the yellow; 8421504 = 128 + 128 × 256 + 128 × 65536 gives the grey.
    const QColor navy(0, 0, 128), yellow(255, 255, 0), white(255, 255, 255), grey(128, 128, 128);
    // Not every kind takes the whole look. A read-only box counts as disabled although it is
    // enabled, a list takes the font but no colours, and a button takes no back colour. The
    // disabled button gets the disabled font without its italics, while the read-only box gets
    // both.
    const struct {
        const char* kind;
        QWidget* control;
        QColor back, fore;
        QString font;
        bool italic;
    } looks[] = {
        {"text", text, navy, yellow, "DejaVu Serif", false},
        {"read-only text: the form's back", readOnly, formBack, grey, "DejaVu Sans Mono", true},
        {"list: no colours enabled", list, standard.color(QPalette::Base), standard.color(QPalette::Text),
         "DejaVu Serif", false},
        {"edit box", edit, navy, yellow, "DejaVu Serif", false},
        {"combo box", combo, navy, yellow, "DejaVu Serif", false},
        {"check box", check, standard.color(QPalette::Base), yellow, "DejaVu Serif", false},
        {"button: no back", button, standard.color(QPalette::Base), yellow, "DejaVu Serif", false},
        {"disabled button", disabledButton, standard.color(QPalette::Disabled, QPalette::Base), grey,
         "DejaVu Sans Mono", false},
    };
    for (const auto& look : looks) {
        SCOPED_TRACE(look.kind);
        EXPECT_EQ(backOf(look.control), look.back);
        EXPECT_EQ(foreOf(look.control), look.fore);
        EXPECT_EQ(look.control->font().family(), look.font);
        EXPECT_EQ(look.control->font().italic(), look.italic);
    }
    // The table above found the standard colour in the check box's Base role; its themed back is
    // here, in Window.
    EXPECT_EQ(backOf(check, QPalette::Window), navy);
    EXPECT_FALSE(check->autoFillBackground());
    EXPECT_EQ(text->font().pointSizeF(), 11);
    EXPECT_EQ(readOnly->font().pointSizeF(), QApplication::font().pointSizeF()) << "a size that is no number";
    // A button's font is bold by its caption alone.
    EXPECT_FALSE(button->font().bold());
    EXPECT_TRUE(text->font().bold());

    // A label takes its look again whenever it is enabled or disabled: disabled, the back of its form.
    EXPECT_EQ(backOf(label, QPalette::Window), navy);
    EXPECT_EQ(backOf(disabledLabel, QPalette::Window), formBack);
    EXPECT_EQ(disabledLabel->palette().color(QPalette::WindowText), grey);
    // Nobody applies the look again here; the change of state alone must swap the colours.
    disabledLabel->setEnabled(true);
    EXPECT_EQ(backOf(disabledLabel, QPalette::Window), navy);
    EXPECT_EQ(disabledLabel->palette().color(QPalette::WindowText), yellow);
    label->setEnabled(false);
    EXPECT_EQ(backOf(label, QPalette::Window), formBack);
    // A button keeps the look that it was made with.
    button->setEnabled(false);
    EXPECT_EQ(button->palette().color(QPalette::ButtonText), yellow);
}

TEST_F(BaseControls, TheSpecialEffectDrawsTheControlsFlatOrThreeDimensionalAndTrackingFollowsTheMouse) {
    // Tracking means flat until the mouse is over the control. A word that is not known, such as
    // "Sjena", gives the same result as "3D".
    const struct {
        const char* effect;
        bool flat, tracking;
    } effects[] = {{"3D", false, false}, {"Plan", true, false}, {"Tracking", true, true}, {"Sjena", false, false}};
    for (const auto& given : effects) {
        SCOPED_TRACE(given.effect);
        setTheme({"TXTE_BACKCOLORX=16777215", "TXTE_BORDERCOLORX=255", QString("TXT_SPECIALEFFECTX=") + given.effect});
        // Made anew for each effect, after the theme was written, so no control carries a look
        // from the round before.
        QPushButton button("Dodaj");
        QLineEdit text;
        QLabel label("Naziv");
        for (QWidget* control : QList<QWidget*>{&button, &text, &label})
            applyBaseLook(*control);
        EXPECT_EQ(button.isFlat(), given.flat);
        // Flat, a box shows the border colour.
        EXPECT_EQ(text.styleSheet().contains("#ff0000"), given.flat);
        EXPECT_TRUE(label.styleSheet().isEmpty());
        // The hover events are sent straight to the controls, so the result does not depend on
        // where the real pointer is.
        QEvent enter(QEvent::HoverEnter);
        QApplication::sendEvent(&button, &enter);
        QApplication::sendEvent(&text, &enter);
        // Hovering raises the button only under Tracking; under Plan it stays flat, and under 3D
        // it was raised already.
        EXPECT_EQ(button.isFlat(), given.flat && !given.tracking);
        // The style sheet exists to draw the flat border, so it is empty whenever the box is
        // raised, be it by the effect or by the mouse.
        EXPECT_EQ(text.styleSheet().isEmpty(), !given.flat || given.tracking);
        QEvent leave(QEvent::HoverLeave);
        QApplication::sendEvent(&button, &leave);
        EXPECT_EQ(button.isFlat(), given.flat);
    }
}

TEST_F(BaseControls, AComboBoxHoldsTheCharacterModeConventionWhileItHasTheFocus) {
    QWidget form;
    auto* combo = new QComboBox(&form);
    auto* other = new QComboBox(&form);
    auto* text = new QLineEdit(&form);
    applyBaseLookWithin(form);
    form.show();
    // Focus changes reach the controls only in an active window, so nothing after this line would
    // mean anything without it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    text->setFocus();
    EXPECT_EQ(keyboardConvention(), KeyboardConvention::Windows);
    combo->setFocus();
    EXPECT_EQ(keyboardConvention(), KeyboardConvention::CharacterMode);
    // From one combo box to the next the convention is the Windows one for a moment, and then its own again.
    other->setFocus();
    EXPECT_EQ(keyboardConvention(), KeyboardConvention::CharacterMode);
    text->setFocus();
    EXPECT_EQ(keyboardConvention(), KeyboardConvention::Windows);
}

TEST_F(BaseControls, PagesTakeTheMainFormsPageColourAndFollowTheChosenTheme) {
    const auto pagesOf = [](PortForm& form) {
        std::vector<QWidget*> pages;
        for (int index = 0; index < form.pageframe().count(); ++index)
            pages.push_back(form.pageframe().widget(index));
        return pages;
    };
    // Made while there is no main form, so its pages take the application's window colour. It
    // stays open to the end, to show that a later main form leaves it alone.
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
    // Must differ from the standard colour, or the comparisons below would pass even if the pages
    // ignored the main form.
    const QColor studio = main.cbm.pageColour();
    EXPECT_NE(studio, standard);
    for (QWidget* page : pagesOf(open))
        EXPECT_EQ(shownColour(*page), studio);

    // Triggers the theme's own menu entry, so the form that is already open has to follow without
    // being made again.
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
