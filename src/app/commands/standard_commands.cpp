/*
 * Builds the table of standard commands once and answers two lookups by name: the command itself
 * and its key. The builders each give one group, from string literals or from g2bButtons, and
 * standardCommands joins them into the list that findStandardCommand keeps for the life of the
 * program. commandKey does not read that list: it goes by its own map and then by g2bButtons, so
 * it also knows names that have no standard command, such as "odaberi". Both lookups put the asked
 * name in lower case first, so a name written here with a capital would never be found.
 */
#include "app/commands/command.h"

#include <QKeyCombination>

#include <algorithm>
#include <map>

namespace vestar {
namespace {

// The empty default serves the entries that fix no task here, "cmdwizard" and "cmdcbartask".
Command pictured(const char* name, const char* picture, const char* toolTip, const char* task = "") {
    return Command::pictured(name, picture, toolTip).sending(task);
}

/// Those that work on a record. Each has a twin for items: "cmdnew" sends "NEW", "cmditemnew" sends "ITEM_NEW".
Commands recordCommands() {
    // The loop below makes twins of each entry, so a command added here appears three times in the
    // result. Its name must begin with "cmd", and DocumentController::itemTask needs a branch for
    // its task: an item action unknown there is reported as done although nothing happens.
    const Commands forDocuments{
        pictured("cmdnew", "new", "Unos ( Ctrl + N )", "NEW").titled("Unos"),
        pictured("cmdedit", "edit", "Ispravak ( Ctrl + I )", "EDIT").titled("Ispravak"),
        pictured("cmddelete", "delete", "Brisanje", "DELETE").asking(" Sigurni ste da želite obrisati dokument ! "),
        pictured("cmdsave", "save", "Snimi (Ctrl + S )", "SAVE").titled("Snimi"),
        pictured("cmdrevert", "revert", "Odbaci", "REVERT").titled("Odbaci"),
        pictured("cmdreload", "reload", "Obnovi prikaz", "RELOAD"),
        pictured("cmdfirst", "first", "Prvi zapis", "MOVEFIRST"),
        pictured("cmdprev", "previous", "Prethodni zapis", "MOVEPREV"),
        pictured("cmdnext", "next", "Sljedeći zapis", "MOVENEXT"),
        pictured("cmdlast", "last", "Posljednji zapis", "MOVELAST"),
    };
    // A copy, because the loop appends to `all` while it walks `forDocuments`; walking the list
    // that grows would invalidate the iteration and make twins of twins.
    Commands all = forDocuments;
    // Items, and the lines of an invoice beside the items of its declaration.
    for (const auto& [prefix, taskPrefix] : {std::pair{"cmditem", "ITEM_"}, std::pair{"cmdinvitem", "INVITEM_"}}) {
        for (const Command& command : forDocuments) {
            // mid(3) drops "cmd" before the new prefix goes on: "cmdsave" gives "save", then
            // "cmdinvitemsave", and its task becomes "INVITEM_SAVE". DocumentController's
            // itemAction cuts the same task prefixes off again, so the two places must agree on
            // them.
            const Command twin = command.named(prefix + command.name.mid(3)).sending(taskPrefix + command.task);
            // The twin keeps the question of the command it was made from, which for "cmddelete"
            // speaks of a document; it is replaced by one about an item. An empty question is left
            // alone, or every twin would start to ask.
            all += twin.question.isEmpty() ? twin : twin.asking(" Sigurni ste da želite obrisati stavku ! ");
        }
    }
    return all;
}

Commands barCommands() {
    // Kept in a variable because a second command is derived from it below and because its flag
    // has no place in the chain of calls.
    Command rebuild = pictured("cmdrebuild", "run", "Ažuriraj podatke / obnovi dokument", "REBUILD");
    // Set before the next line copies the command, so that "cmditemrebuild" has it too.
    rebuild.disabledWhileRunning = true;
    // Only the name, the title and the enabling rule differ. The task stays "REBUILD", without the
    // "ITEM_" of the twins in recordCommands, so a DocumentController does not take it for an
    // item's task. whenSaved applies to this copy and leaves "cmdrebuild" as it was.
    const Command compaction = rebuild.named("cmditemrebuild").titled("Sažimanje").whenSaved();
    // A task need not be unique: "cmdexport" and "cmdexpxml" both send "EXPORT" with no parameter,
    // so a receiver cannot tell them apart by the task alone.
    return {
        pictured("cmdfind", "search", "Traži ( Ctrl + F )", "SEARCH"),
        pictured("cmdprint", "print", "Ispis ( Ctrl + P )", "PRINT"),
        pictured("cmdclone", "copy", "Kopiraj (Ctrl+U)", "CLONE"),
        pictured("cmdsetstatus", "status", "Promjena statusa", "SETSTATUS"),
        pictured("cmdexport", "export", "Izvoz podataka u datoteku.", "EXPORT"),
        pictured("cmdexpxml", "xml", "Izvezi u xml datoteku.", "EXPORT").titled("-> XML"),
        pictured("cmdimport", "import", "Uvoz podataka iz datoteke", "IMPORT"),
        pictured("cmdsndg2b", "export", "Pošalji podatke u G2B servis", "SEND_G2B").titled("-> G2B"),
        pictured("cmdrcvg2b", "import", "Učitaj poruke sa G2B carinskog servisa", "RECEIVE_G2B").titled("<- G2B"),
        pictured("cmdinfo", "information", "Dodatne informacije", "INFO"),
        pictured("cmdreloadg2b", "reload", "Obnovi prikaz", "RELOADG2B"),
        pictured("cmdg2bmsgtree", "tree", "Vidi G2B poruke", "G2BMSGTREE").titled("G2B"),
        pictured("cmdg2bmsgview", "preview", "Vidi opis G2B poruke", "G2BMSGSHOW").titled("G2B"),
        pictured("cmdwizard", "settings", "Čarobnjak"),
        pictured("cmdcbartask", "", ""),
        rebuild,
        compaction,
    };
}

Commands textCommands() {
    // The four validating commands send one task and differ in the "scope" of its record:
    // "cmdvalidateitem" sends "ITEM", while "cmdvalidate" sends an empty record with no scope at
    // all.
    const auto validate = [](const char* name, const Record& parameter) {
        return Command::pictured(name, "validate", {}).titled("Provjeri").sending("VALIDATE", parameter);
    };
    // "cmddo" and "cmdtxt" get no task here, and "cmdtxt" no caption either.
    return {
        Command::captioned("cmdstorno", "STORNO").sending("STORNO"),
        Command::captioned("cmdcancel", "ODUSTANI").sending("CANCEL"),
        Command::captioned("cmddo", "RADI"),
        Command::captioned("cmdtxt", ""),
        validate("cmdvalidate", {}),
        validate("cmdvalidateitem", {{"scope", "ITEM"}}),
        validate("cmdvalidateheader", {{"scope", "HEADER"}}),
        validate("cmdvalidateall", {{"scope", "__ALL__"}}),
    };
}

/// Those that start another document from the current one.
Commands linkedDocumentCommands() {
    // Every command of this group sends the same "NEWDOC", and only "doctype" says which document
    // is meant. It is given apart from the name and the caption because it follows from neither:
    // "cmdnew044" is captioned "Bilješke" and sends "CC044".
    const auto starting = [](const char* name, const char* caption, const char* docType, const char* toolTip) {
        return Command::captioned(name, caption, toolTip).sending("NEWDOC", {{"doctype", docType}});
    };
    // These start a new document as "Unos" does, and show its picture beside their caption.
    const auto startingNew = [&](const char* name, const char* caption, const char* docType, const char* toolTip) {
        Command command = starting(name, caption, docType, toolTip);
        command.picture = "new";
        return command;
    };
    return {
        starting("cmdnewfito", "FITO", "FITO", "Kreiraj zahtjev za fitosanitarni pregled"),
        starting("cmdnewsan", "SAN", "SAN", "Kreiraj zahtjev za zdravstveni pregled"),
        startingNew("cmdnewinv", "RAČUN", "INV", "Kreiraj račun"),
        startingNew("cmdnewrcp", "POTVRDA", "RCP", "Kreiraj potvrdu"),
        startingNew("cmdnewcmr", "CMR", "CMR", "Kreiraj teretni list (CMR)"),
        starting("cmdnewced", "CED", "CED", "Zajednički ulazni dokument (CED)"),
        starting("cmdnew044", "Bilješke", "CC044", "Bilješke o istovaru (IE044)"),
        startingNew("cmdnewdispimp", "Disp.", "DISPIMP", "Dispozicija za uvoz"),
        startingNew("cmdnew423", "Podaci", "CC423A",
                    "Obavijesti carinarnicu o ispunjenju uvjeta za puštanje robe (CC423)"),
    };
}

/// A button that sends a document to customs. Its right click asks for a draft file instead.
struct G2bButton {
    // Entries of g2bButtons fill the first fields by position and name the others in the order of
    // declaration, so a field inserted or moved here would shift the positional values or stop the
    // designated ones from compiling. Add new fields at the end, with a default.
    const char* name;
    // Has no default, and toCommand reads its first character, so each entry must set it; left
    // out, it would be null.
    const char* scheme; ///< "" leaves the choice to the receiver
    const char* toolTip =
        "Pošalji Podatke o deklaraciji (IE015) ili Zahtjev za izmjenom (IE013) u G2B Carinski klijent";
    const char* caption = "-> G2B";
    // Not the same task as the "SEND_G2B" that "cmdsndg2b" sends and that some entries below set
    // for themselves.
    const char* task = "SENDG2B";
    /// Given, the right click exports this button's scheme after this notice, and not the amended guarantee.
    const char* exportNotice = nullptr;
    /// A cancellation takes Ctrl+Shift+G.
    QKeyCombination key = Qt::CTRL | Qt::Key_G;
};

// An entry states only what differs from the defaults: "cmdexpg2b" gives just its name and an
// empty scheme, and so has the caption "-> G2B", the task "SENDG2B" and Ctrl+G. The scheme is
// written out because the name does not yield it: "cmdexpg2b_ie014" sends "CC014A". Many entries
// share a key, so by the rule in commandKey no two of those may be in sight together; a sending
// and a cancelling button differ in theirs.
const G2bButton g2bButtons[] = {
    {"cmdexpg2b", ""},
    {"cmdexpg2b_cc015", "CC015B",
     "Pošalji Podatke o deklaraciji (IE015) ili Zahtjev za izmjenom (IE013) u G2B Carinski klijent "},
    {.name = "cmdexpg2b_ie014",
     .scheme = "CC014A",
     .toolTip = "Pošalji Zahtjev za poništenjem (IE014)  u G2B Carinski klijent",
     .caption = "X -> G2B",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_G},
    {"cmdexpg2b_ie007", "CC007A", "Pošalji Obavijest o dolasku (IE007) u G2B Carinski klijent"},
    {"cmdexpg2b_ie044", "CC044A", "Pošalji Bilješke o istovaru (IE044) u G2B Carinski klijent"},
    {"cmdexpg2b_ie141", "CC141A", "Pošalji Informacije o nepristigloj pošiljci (IE141) u G2B Carinski klijent"},
    {.name = "cmdexpg2b_cc415",
     .scheme = "CC415A",
     .toolTip = "Pošalji Podatke o deklaraciji (IE415) ili Zahtjev za izmjenom (IE413) u G2B Carinski klijent",
     .exportNotice = ""},
    {.name = "cmdexpg2b_cc414",
     .scheme = "CC414A",
     .toolTip = "Pošalji zahtjev za poništenjem (IE414)",
     .caption = "X -> G2B",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_G},
    {.name = "cmdexpg2b_cc407",
     .scheme = "CC407A",
     .toolTip = "Pošalji poruku Roba podnešena (IE407)",
     .caption = "Roba. pod.",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_R},
    {.name = "cmdexpg2b_cc423",
     .scheme = "",
     .toolTip = "Pošalji Podatke za ispunjenje uvjeta za puštanje robe (IE423) ",
     .task = "SEND_G2B"},
    {"cmdexpg2b_ir001", "IR001A", "Pošalji Intrastat obrazac (IR001)"},
    {.name = "cmdexpg2bsan", .scheme = "GDSAN", .task = "GSI_SUBMIT"},
    {"cmdexpg2b_cc315", "CC315A",
     "Pošalji Podatke o deklaraciji (IE315) ili Zahtjev za izmjenom (IE313) u G2B Carinski klijent"},
    {.name = "cmdexpg2b_cc515",
     .scheme = "CC515A",
     .toolTip = "Pošalji Podatke o deklaraciji (IE515) ili Zahtjev za izmjenom (IE513) u G2B Carinski klijent",
     .exportNotice = "Izvoz datoteke"},
    {.name = "cmdexpg2b_cc514",
     .scheme = "CC514A",
     .toolTip = "Pošalji zahtjev za poništenjem (IE514)",
     .caption = "X -> G2B",
     .key = Qt::CTRL | Qt::SHIFT | Qt::Key_G},
    {"cmdexpg2b_cc507", "CC507A", "Pošalji Obavijest o dolasku (IE507) u G2B Carinski klijent"},
    {"cmdexpg2b_cc547", "CC547A"},
    {.name = "cmdexpg2b_cc583", .scheme = "CC583A", .task = "SEND_G2B"},
    {"cmdexpg2b_cc347", "CC347A"},
    {"cmdexpg2b_cc615", "",
     "Pošalji Podatke o deklaraciji (IE615) ili Zahtjev za izmjenom (IE613) u G2B Carinski klijent"},
};

Command toCommand(const G2bButton& button) {
    // Without a scheme the data format is left out as well: "cmdexpg2b" sends an empty record,
    // "cmdexpg2b_cc015" one with "G2B" and "CC015B".
    const Record message = *button.scheme ? Record{{"dataformat", "G2B"}, {"scheme", button.scheme}} : Record{};
    const Command send = Command::captioned(button.name, button.caption, button.toolTip).sending(button.task, message);
    // Tests the pointer, not the text, so an empty notice still chooses the export. For
    // "cmdexpg2b_cc415" the first text then falls back to "Izvoz datoteke" and the second stays
    // empty; for "cmdexpg2b_cc515" both are "Izvoz datoteke". The export carries the same record
    // as the left click.
    if (button.exportNotice)
        return send.onRightClick({*button.exportNotice ? button.exportNotice : "Izvoz datoteke", button.exportNotice,
                                  "EXPORT_G2B", message});
    // Sends the same task as the export above, so the receiver can tell the two only by the
    // record: this one has the amendment flag and neither a data format nor a scheme, even where
    // the button has one.
    return send.onRightClick({"Izmjena jamstva", "Izmjena jamstva", "EXPORT_G2B", {{"AmendmentTypeFlag", "1"}}});
}

Commands standardCommands() {
    // The order matters only to a name that occurs twice: findStandardCommand takes the first, so
    // a command from these groups would hide one from g2bButtons.
    Commands all = recordCommands() + barCommands() + textCommands() + linkedDocumentCommands();
    for (const G2bButton& button : g2bButtons)
        all += toCommand(button);
    return all;
}

} // namespace

// Looks in the map first, then among the invoice twins, then in g2bButtons, so a map entry
// overrides the key in a G2bButton. Gives nullopt for a name that none of them knows, which
// includes standard commands without a key, such as "cmdnewissuer" or "cmdcbartask".
std::optional<QKeyCombination> commandKey(const QString& name) {
    // Those of the first block are served by the forms' key tables, which also send a document's or an item's task by
    // where the focus is; so a command and its item twin share a key. Every other key presses its button while the
    // button is in sight, and no two buttons in sight at once may share one. None takes Enter, Esc, F2 to F8, Alt+1 to
    // Alt+4 or Ctrl+F6, which the forms and the fields keep, nor a key that a line of text uses.
    static const std::map<QString, QKeyCombination> keys{
        {"cmdnew", Qt::CTRL | Qt::Key_N},
        {"cmditemnew", Qt::CTRL | Qt::Key_N},
        {"cmdedit", Qt::CTRL | Qt::Key_I},
        {"cmditemedit", Qt::CTRL | Qt::Key_I},
        {"cmddelete", Qt::CTRL | Qt::Key_B},
        {"cmdsave", Qt::CTRL | Qt::Key_S},
        {"cmditemsave", Qt::CTRL | Qt::Key_S},
        {"cmdrevert", Qt::CTRL | Qt::Key_R},
        {"cmditemrevert", Qt::CTRL | Qt::Key_R},
        {"cmdfind", Qt::CTRL | Qt::Key_F},
        {"cmdprint", Qt::CTRL | Qt::Key_P},
        {"cmdclone", Qt::CTRL | Qt::Key_U},
        {"cmdrowadd", Qt::CTRL | Qt::Key_N}, // a line of a contract's price matrix, where the matrix has the focus

        // An item goes by its button in an editor, which takes Ctrl+B, the key of a whole document's delete in its
        // list.
        {"cmditemdelete", lineDeleteKey},
        {"cmdreload", Qt::CTRL | Qt::Key_F5},
        {"cmdreloadg2b", Qt::CTRL | Qt::Key_F5},
        {"cmditemreload", Qt::CTRL | Qt::SHIFT | Qt::Key_F5},
        {"cmdfirst", Qt::ALT | Qt::Key_Home},
        {"cmdprev", Qt::ALT | Qt::Key_PageUp},
        {"cmdnext", Qt::ALT | Qt::Key_PageDown},
        {"cmdlast", Qt::ALT | Qt::Key_End},
        {"cmditemfirst", Qt::ALT | Qt::SHIFT | Qt::Key_Home},
        {"cmditemprev", Qt::ALT | Qt::SHIFT | Qt::Key_PageUp},
        {"cmditemnext", Qt::ALT | Qt::SHIFT | Qt::Key_PageDown},
        {"cmditemlast", Qt::ALT | Qt::SHIFT | Qt::Key_End},
        {"cmdvalidate", Qt::Key_F9},
        {"cmdvalidateall", Qt::Key_F9},
        {"cmdvalidateitem", Qt::SHIFT | Qt::Key_F9},
        {"cmdvalidateheader", Qt::CTRL | Qt::Key_F9},
        {"cmddo", Qt::CTRL | Qt::Key_Return},
        {"cmdok", Qt::CTRL | Qt::Key_Return},
        {"btnprint", Qt::CTRL | Qt::Key_Return},
        {"cmdprintpages", Qt::CTRL | Qt::Key_P},
        {"cmdsavepdf", Qt::CTRL | Qt::SHIFT | Qt::Key_S},
        {"cmdprevpage", Qt::ALT | Qt::Key_PageUp},
        {"cmdnextpage", Qt::ALT | Qt::Key_PageDown},
        {"cmdexport", Qt::CTRL | Qt::SHIFT | Qt::Key_E},
        {"cmdexpxml", Qt::CTRL | Qt::SHIFT | Qt::Key_X},
        {"btnexportxls", Qt::CTRL | Qt::SHIFT | Qt::Key_X},
        {"cmdimport", Qt::CTRL | Qt::SHIFT | Qt::Key_I},
        {"cmdinfo", Qt::CTRL | Qt::SHIFT | Qt::Key_D},
        {"cmdsetstatus", Qt::CTRL | Qt::SHIFT | Qt::Key_T},
        {"cmdrebuild", Qt::CTRL | Qt::SHIFT | Qt::Key_A},
        {"cmdwizard", Qt::CTRL | Qt::SHIFT | Qt::Key_W},
        {"cmdstorno", Qt::CTRL | Qt::SHIFT | Qt::Key_O},
        {"cmdcancel", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"cmdcancel2", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"cmdcancel1", Qt::CTRL | Qt::SHIFT | Qt::Key_C},
        {"cmdchoose", Qt::CTRL | Qt::Key_O},
        // The steps of a wizard.
        {"cmdnext1", Qt::ALT | Qt::Key_PageDown},
        {"odaberi", Qt::ALT | Qt::Key_PageUp},
        {"cmdcreate", Qt::CTRL | Qt::Key_Return},
        {"cmdnewissuers", Qt::CTRL | Qt::SHIFT | Qt::Key_G},
        {"cmdnewarticles", Qt::CTRL | Qt::SHIFT | Qt::Key_R},
        {"cmdexport1", Qt::CTRL | Qt::SHIFT | Qt::Key_E},
        {"cmdsave1", Qt::CTRL | Qt::Key_S},
        {"cmdbrowse", Qt::CTRL | Qt::Key_O},
        {"cmdg2bmsgtree", Qt::CTRL | Qt::SHIFT | Qt::Key_M},
        {"cmdg2bmsgview", Qt::CTRL | Qt::SHIFT | Qt::Key_V},
        {"cmdsndg2b", Qt::CTRL | Qt::Key_G},
        {"cmdrcvg2b", Qt::CTRL | Qt::SHIFT | Qt::Key_U},
        {"cmdfiskal", Qt::CTRL | Qt::SHIFT | Qt::Key_F},
        {"cmdeinvsend", Qt::CTRL | Qt::SHIFT | Qt::Key_L},
        {"cmdeinvreload", Qt::CTRL | Qt::SHIFT | Qt::Key_K},
        {"cmdviewb2bpartners", Qt::CTRL | Qt::SHIFT | Qt::Key_P},
        {"cmdtaricnomhr", Qt::CTRL | Qt::SHIFT | Qt::Key_H},
        {"cmdtaricnomeu", Qt::CTRL | Qt::SHIFT | Qt::Key_J},
        {"cmdfrmgen", Qt::CTRL | Qt::SHIFT | Qt::Key_W},
        {"cmdaddtartxt", Qt::CTRL | Qt::SHIFT | Qt::Key_Q},
        {"cmditemrebuild", Qt::CTRL | Qt::SHIFT | Qt::Key_Z},
        {"cmdinvnew", Qt::CTRL | Qt::SHIFT | Qt::Key_N},
        {"cmdinvedit", Qt::CTRL | Qt::SHIFT | Qt::Key_Y},
        // A contract's matrix lies in the form of its service, never in sight beside the list with the service's
        // delete.
        {"cmdrowremove", lineDeleteKey},
        // The documents that one starts from another.
        {"cmdnewfito", Qt::CTRL | Qt::SHIFT | Qt::Key_F1},
        {"cmdnewsan", Qt::CTRL | Qt::SHIFT | Qt::Key_F2},
        {"cmdnewinv", Qt::CTRL | Qt::SHIFT | Qt::Key_F3},
        {"cmdnewrcp", Qt::CTRL | Qt::SHIFT | Qt::Key_F4},
        {"cmdnewcmr", Qt::CTRL | Qt::SHIFT | Qt::Key_F7},
        {"cmdnewced", Qt::CTRL | Qt::SHIFT | Qt::Key_F8},
        {"cmdnew044", Qt::CTRL | Qt::SHIFT | Qt::Key_F9},
        {"cmdnew583", Qt::CTRL | Qt::SHIFT | Qt::Key_F10},
        {"cmdnew141", Qt::CTRL | Qt::SHIFT | Qt::Key_F11},
        {"cmdnewdispimp", Qt::CTRL | Qt::SHIFT | Qt::Key_F12},
        {"cmdnew423", Qt::ALT | Qt::SHIFT | Qt::Key_F1},
    };
    // The map's names are in lower case, so any spelling of the asked name matches. A name that
    // starts with "cmdinvitem", ten letters, is asked again as an item's: "cmdinvitemnew" becomes
    // "cmditemnew" and gives Ctrl+N. That second call cannot recurse further, since its name
    // starts with "cmditem".
    const QString lower = name.toLower();
    if (const auto found = keys.find(lower); found != keys.end())
        return found->second;
    // The lines of an invoice beside the items of its declaration go by the focus, as the items do.
    if (lower.startsWith("cmdinvitem"))
        return commandKey("cmditem" + lower.mid(10));
    // Reached only by names that are neither in the map nor an invoice twin. Each name in the
    // table yields a key, as the field has a default: Ctrl+G for "cmdexpg2b_cc015", Ctrl+Shift+G
    // for "cmdexpg2b_ie014".
    const auto g2b = std::ranges::find(g2bButtons, name.toLower(), [](const G2bButton& b) { return QString(b.name); });
    return g2b == std::end(g2bButtons) ? std::nullopt : std::optional(g2b->key);
}

// Null for an unknown name. Otherwise the pointer leads into a list that is never changed after it
// is built, so callers may keep it while the program runs but do not own it.
const Command* findStandardCommand(const QString& name) {
    // Built at the first call and kept; a list made anew at each call would leave the returned
    // pointer dangling.
    static const Commands all = standardCommands();
    const auto found = std::ranges::find(all, name.toLower(), &Command::name);
    return found == all.end() ? nullptr : &*found;
}

} // namespace vestar
