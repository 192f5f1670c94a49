/*
 * Runs the message, question, input, wait and notice functions against real Qt widgets and checks
 * what the user sees and what the caller gets back. A modal call blocks its caller, so a test
 * first queues a callback with onDialog, then makes the call inside withDialogs; the callback
 * inspects the open dialog through a Screen and ends it with a key, a button or its close box. The
 * answering helper joins these steps and hands back the call's result. Notices don't block, so
 * they are tested on an office's main window instead.
 */
#include "framework/messages/messages.h"
#include "shell/window/desktop_prompts.h"
#include "shell/window/message_dialog.h"
#include "support/office.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace vestar {
namespace {

using namespace std::chrono_literals;

struct Messages : testing::Test {
    // Queues the steps before making the call, because the call does not return until its dialog
    // is answered. The result type must be default-constructible: result starts value-initialised
    // and is filled from inside the lambda.
    template <class Call>
    auto answering(const std::function<void(Screen)>& steps, Call call) {
        decltype(call()) result{};
        onDialog(steps);
        withDialogs([&] { result = call(); });
        return result;
    }

    // GoogleTest builds a new fixture for every test, so this object is constructed before a test
    // body and destroyed after it, and carries nothing over to the next.
    DesktopPrompts windows;
};

TEST_F(Messages, MessageBoxTypeChoosesButtonsIconAndDefault) {
    // The type is a sum of parts, written out so that each can be followed: 4 + 32 answers Return
    // with Yes, while 4 + 16 + 256 is expected to end in No, the default having moved to the
    // second button. In 2 + 80 the 80 equals 64 + 16; both show an icon when used singly, yet
    // together they show none.
    struct Case {
        int type;
        const char* keys;
        Pressed result;
        bool hasIcon;
    };
    for (const Case& given : {Case{0, "Return", Pressed::Ok, false},
                              {4 + 16 + 256, "Esc, Return", Pressed::No, true},
                              {4 + 32, "Return", Pressed::Yes, true},
                              {1 + 48, "Esc", Pressed::Cancel, true},
                              {2 + 64 + 512, "Return", Pressed::Ignore, true},
                              {2 + 80, "Alt+P", Pressed::Retry, false},
                              {3 + 768, "Return, Alt+N", Pressed::No, false},
                              {7, "Alt+N", Pressed::No, false}}) {
        const auto steps = [&](Screen box) {
            EXPECT_EQ(box.shows("slika"), given.hasIcon);
            // The call passes 300 characters and 254 arrive, so the text is cut. Using ž, which
            // takes two bytes in UTF-8, shows that the limit counts characters and not bytes.
            EXPECT_EQ(box.text("poruka"), QString(254, u'ž'));
            box.key(given.keys);
        };
        EXPECT_EQ(answering(steps, [&] { return messageBox2(QString(300, u'ž'), given.type); }), given.result)
            << given.type;
    }
}

TEST_F(Messages, DialogMustBeAnsweredAndShowsMarkupAsText) {
    const auto steps = [](Screen box) {
        EXPECT_EQ(box.caption(), "Pazite");
        EXPECT_EQ(box.control<QLabel>("poruka").textFormat(), Qt::PlainText);
        // Closing a dialog with a choice of buttons leaves it open, so the press that follows is
        // what ends it.
        EXPECT_TRUE(box.close().isOpen());
        box.press("Da");
    };
    // The caption list is split at commas and trimmed, and the answer counts from 1: " Ne , Da "
    // gives Ne and Da, so Da returns 2.
    EXPECT_EQ(answering(steps, [] { return myDialog("<b>Brisati?</b>", "Pazite", " Ne , Da "); }), 2);
    EXPECT_EQ(answering([](Screen box) { box.press("U redu"); }, [] { return dialog("Gotovo"); }), 1);
    EXPECT_EQ(answering([](Screen box) { box.key("Return"); },
                        [] {
                            // A default of 9 lies beyond the two buttons and falls back to the
                            // last one, so Return answers 2.
                            return dialog1("Dalje?", "", {"Da", "Daj"}, 9);
                        }),
              2);
}

TEST_F(Messages, AnAlertEndsWithNoAnswerOnEscOrItsCloseAndRingsTheBellAtEveryKey) {
    // Zero means no answer was chosen. Bells count key presses, including ones that choose
    // nothing: "x, Alt+N" rings twice and answers 2, "Right, Esc" rings twice and answers 0, and
    // the close box rings none.
    const struct {
        QStringList buttons;
        const char* keys; ///< none: its close box
        int answer, bells;
    } cases[] = {
        {{"Da", "Ne"}, "Esc", 0, 1},        {{"Da", "Ne"}, nullptr, 0, 0},    {{"O.K."}, "Esc", 0, 1},
        {{"O.K."}, nullptr, 0, 0},          {{"Da", "Ne"}, "x, Alt+N", 2, 2}, {{"Da", "Ne"}, "Return", 1, 1},
        {{"Da", "Ne"}, "Right, Esc", 0, 2},
    };
    for (const auto& alert : cases) {
        SCOPED_TRACE(alert.buttons.join(u'|').toStdString() + " " + (alert.keys ? alert.keys : "close"));
        int bells = 0;
        const auto steps = [&](Screen box) {
            // Swaps the audible bell for a counter. The cast is to a reference, so a dialog of
            // another class throws std::bad_cast instead of passing unnoticed.
            dynamic_cast<MessageDialog&>(box.widget()).bell = [&] { ++bells; };
            if (alert.keys)
                box.key(alert.keys);
            else
                EXPECT_FALSE(box.close().isOpen());
        };
        EXPECT_EQ(answering(steps, [&] { return dialog1("Dalje?", "Pazite", alert.buttons); }), alert.answer);
        EXPECT_EQ(bells, alert.bells);
    }
}

TEST_F(Messages, DialogStacksItsButtonsBesideTheTextAndAMessageBoxLinesThemUpBelowIt) {
    struct Shown {
        QList<QRect> buttons;
        QRect text;
        Qt::TextInteractionFlags textFlags;
    };
    // Builds steps that copy the layout into shown and then answer. The geometry has to be read
    // before the key, which ends the dialog. The returned lambda keeps a reference, so shown must
    // outlive the call.
    const auto look = [](Shown& shown, const char* keys) {
        return [&shown, keys](Screen box) {
            for (const QPushButton* button : box.widget().findChildren<QPushButton*>())
                shown.buttons << button->geometry();
            // findChildren follows the object tree, not the screen, so the rectangles are sorted
            // top to bottom, then left to right. Index 0 is then the topmost button of a stack or
            // the leftmost of a row.
            std::ranges::sort(shown.buttons, {}, [](const QRect& place) { return std::pair(place.y(), place.x()); });
            const auto& text = box.control<QLabel>("poruka");
            shown.text = text.geometry();
            shown.textFlags = text.textInteractionFlags();
            box.key(keys);
        };
    };
    Shown stacked;
    EXPECT_EQ(
        answering(look(stacked, "Alt+O"), [] { return myDialog("Brisati?", "Pazite", " Ne , Da , Odustani sve "); }),
        3);
    // Stops the test here on a wrong count, since the lines below index into the list and call
    // first() and last().
    ASSERT_EQ(stacked.buttons.size(), 3);
    EXPECT_EQ(stacked.textFlags, Qt::NoTextInteraction);
    for (const QRect& button : stacked.buttons) {
        EXPECT_EQ(button.x(), stacked.buttons.first().x());
        EXPECT_EQ(button.width(), stacked.buttons.last().width());
        // geometry() is relative to the parent widget, so comparing a button with the label holds
        // only while both have the same parent.
        EXPECT_GT(button.left(), stacked.text.right());
    }
    EXPECT_GT(stacked.buttons[1].top(), stacked.buttons[0].bottom());
    // With no default given, Return takes the first button.
    EXPECT_EQ(answering([](Screen box) { box.key("Return"); }, [] { return dialog("x", "", {"A", "Bb"}); }), 1);

    Shown row;
    EXPECT_EQ(answering(look(row, "Alt+N"), [] { return messageBox2("Brisati?", mb::yesNo); }), Pressed::No);
    EXPECT_EQ(row.textFlags, Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    EXPECT_EQ(row.buttons[0].y(), row.buttons[1].y());
    EXPECT_GT(row.buttons[0].top(), row.text.bottom());
}

// However long the text, the window fits the screen and its buttons stay on it: the text scrolls, and is there whole.
TEST_F(Messages, ATextTallerThanTheScreenScrollsAndKeepsTheButtonsOnIt) {
    const QString line = "Greška baze podataka: naredba nije izvršena nad tablicom gdhead u retku";
    // Three lines are the ordinary case that fits without help; 200 are meant to outgrow the
    // screen.
    for (const int lines : {3, 200}) {
        QStringList text;
        for (int at = 1; at <= lines; ++at)
            text << QString("%1 %2.").arg(line).arg(at);
        QRect window, button;
        QString shown;
        const auto steps = [&](Screen box) {
            window = box.widget().frameGeometry();
            const QPushButton* ok = box.widget().findChild<QPushButton*>();
            // The button's own position is relative to its parent, so it is mapped to global
            // coordinates to be comparable with the screen rectangle. Like the frame, it is read
            // while the dialog is still open.
            button = QRect(ok->mapToGlobal(QPoint()), ok->size());
            shown = box.text("poruka");
            box.key("Return");
        };
        answering(steps, [&] { return prompts().ask({.text = text.join(QChar(10)), .buttons = {"U redu"}}); });
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(screen.contains(window)) << lines << " lines, " << window.height() << " px tall";
        EXPECT_TRUE(screen.contains(button)) << lines;
        EXPECT_EQ(shown, text.join('\n')) << lines;
    }
}

TEST_F(Messages, DialogLeavesOutCaptionsNotGivenAndCountsTheButtonsShown) {
    // An empty list, or a null first caption, yields "U redu"; later null captions are dropped,
    // and the fourth entry may hold several captions split at commas. The answer is the place
    // among the buttons shown: in Ne, null, Da the last is given third but returns 2.
    const struct {
        QStringList given;
        const char *shown, *pressed;
        int answer;
    } cases[] = {
        {{}, "U redu", "U redu", 1},
        {{QString(), " Da "}, "U redu|Da", "Da", 2},
        {{" Ne ", QString(), " Da "}, "Ne|Da", "Da", 2},
        {{" Ne ", QString(), QString(), "Prvi,Drugi"}, "Ne|Prvi|Drugi", "Drugi", 3},
    };
    for (const auto& dialogCase : cases) {
        const auto steps = [&](Screen box) {
            QStringList shown;
            for (const QAbstractButton* button : box.widget().findChildren<QAbstractButton*>())
                shown << button->text().remove(u'&');
            EXPECT_EQ(shown.join(u'|'), dialogCase.shown);
            box.press(dialogCase.pressed);
        };
        EXPECT_EQ(answering(steps, [&] { return dialog("Dalje?", "Pazite", dialogCase.given); }), dialogCase.answer)
            << dialogCase.shown;
    }
}

TEST_F(Messages, InputBoxAsksUntilItCanReadTheValue) {
    const auto ask = [] { return rbInputBox("Datum", "Unos", QDate(2026, 1, 1)); };
    // Queued ahead of the steps that answering adds, so it serves the first dialog. "32.13." is no
    // date, the box asks again, and the second callback types one that can be read.
    onDialog([](Screen box) { box.type("32.13.").press("Ok"); });
    EXPECT_EQ(answering([](Screen box) { box.type("1.7.2013").press("Ok"); }, ask), Value(QDate(2013, 7, 1)));
    // Cancelling returns a null date, not the initial value of 1 January 2026.
    EXPECT_EQ(answering([](Screen box) { box.press("Odustajem"); }, ask), Value(QDate()));
}

// Each way of ending it is seen to end the wait at once, long before a time of ten seconds would.
TEST_F(Messages, AWaitEndsAtAnyKeyOrClickWithOrWithoutATime) {
    const QString click = "klik";
    for (const auto duration : {10s, 0s}) {
        for (const QString& way : {QString("X"), QString("Space"), QString("Esc"), click}) {
            SCOPED_TRACE(QString("%1 s, %2").arg(duration.count()).arg(way).toStdString());
            // Reset for each combination, so it stays false if the callback never runs; the check
            // after the wait would then fail.
            bool ended = false;
            onDialog([&](Screen wait) {
                EXPECT_EQ(wait.text("poruka"), "Čekam odgovor");
                if (way == click)
                    QTest::mouseClick(&wait.control("poruka"), Qt::LeftButton);
                else
                    wait.key(way);
                // Read straight after the key or click, while the callback still runs, so a wait
                // that ended merely because its time ran out would not count.
                ended = !wait.isOpen();
            });
            EXPECT_NO_THROW(withDialogs([&] { waitWindow("Čekam odgovor", duration); }));
            EXPECT_TRUE(ended);
        }
    }
}

TEST_F(Messages, InputBoxTakesItsDefaultsForWhatIsNoTextAndGivesTheKindsEmptyValueWhenCancelled) {
    struct Case {
        // Stored as a callable because the call blocks: it may run only once the steps are queued.
        // In the second case the number and booleans are not text, so the default prompt and title
        // appear.
        std::function<Value()> ask;
        QString caption, prompt, initial, keys, button;
        Value result;
    };
    const Case cases[] = {
        {[] { return rbInputBox(); }, "Input Box", "Enter the value", "", "", "Odustajem", Value("")},
        {[] { return rbInputBox(5, true, true); }, "Input Box", "Enter the value", "", "", "Odustajem", Value("")},
        {[] { return rbInputBox(" Iznos ", " Unos ", Decimal(5)); }, "Unos", "Iznos", "5", "", "Odustajem",
         Value(Decimal(0))},
        {[] { return rbInputBox("Datum", "Unos", QDate(2026, 1, 1)); }, "Unos", "Datum", "01.01.2026", "", "Esc",
         Value(QDate())},
        {[] { return rbInputBox("Naziv", "Unos", "staro"); }, "Unos", "Naziv", "staro", "novo   ", "Ok", Value("novo")},
        {[] { return rbInputBox("Oznaka", {}, "", {}, {}, " ! "); }, "Input Box", "Oznaka", "", "hr", "Ok",
         Value("HR")},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.caption.toStdString() + " " + given.prompt.toStdString());
        const auto steps = [&](Screen box) {
            EXPECT_EQ(box.caption(), given.caption);
            EXPECT_EQ(box.widget().findChild<QLabel*>()->text(), given.prompt);
            EXPECT_EQ(box.text("txtInputBox"), given.initial);
            // Without keys the initial value is left untouched in the field.
            if (!given.keys.isEmpty())
                box.type("txtInputBox", given.keys);
            // Esc is a key and not a button caption, so it takes its own path; it is expected to
            // give the same empty value as cancelling.
            if (given.button == "Esc")
                box.key("Esc");
            else
                box.press(given.button);
        };
        EXPECT_EQ(answering(steps, given.ask), given.result);
    }
}

TEST_F(Messages, InputBoxStandsWhereItIsToldAndHidesBehindThePasswordsFirstCharacter) {
    const auto steps = [](Screen box) {
        EXPECT_EQ(box.widget().pos(), QPoint(40, 60));
        const auto& entry = box.control<QLineEdit>("txtInputBox");
        EXPECT_EQ(entry.echoMode(), QLineEdit::Password);
        // 42 is the character code of the asterisk, the first character of " *# " once the blanks
        // are trimmed; the # has no effect.
        EXPECT_TRUE(entry.styleSheet().contains("lineedit-password-character: 42")) << entry.styleSheet().toStdString();
        box.type("txtInputBox", "tajna").press("Ok");
    };
    EXPECT_EQ(answering(steps, [] { return rbInputBox("Lozinka", "Prijava", "", 40, 60, {}, {}, " *# "); }),
              Value("tajna"));
}

TEST_F(Messages, NoticeNeverBlocksAndGoesWithAKeyOrInTime) {
    Office office;
    const Screen main = office.mainWindow();
    // Called directly, without withDialogs, since it returns at once and leaves the notice
    // standing on the main window.
    uObradi(3, 20);
    EXPECT_EQ(main.text("notice"), "U obradi 3 od 20 ...");
    main.key("F12");
    EXPECT_FALSE(main.shows("notice"));

    notify("Kratko", 300ms);
    EXPECT_TRUE(main.shows("notice"));
    // No key is sent this time, so the notice has to vanish by itself after its 300 ms.
    office.waitUntil([&] { return !main.shows("notice"); });

    // Checks that Qt's own standard buttons carry the translated caption too. The temporary box
    // lives to the end of the full expression, so its button is still valid when the text is read.
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).buttons()[0]->text().remove('&'), "Odustani");
}

} // namespace
} // namespace vestar
