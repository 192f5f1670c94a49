/*
 * Turns dashboard XML into a DashboardFile: menus, navigator folders and the toolbar flag. Reader
 * walks the root's parts, and its recursive entries() builds the menu tree and the navigator tree
 * alike. An entry with an unusable key or a nested navigator item is noted in problems and left
 * out, and the reading goes on. loadDashboardFile() may ask the operator for the file, while
 * loadDashboardFileAhead() never asks and gives a future without a state when it finds none, so
 * valid() has to be checked before get().
 */
#include "shell/dashboard/dashboard_file.h"

#include "framework/look/icons.h"
#include "platform/diagnostics/error.h"
#include "platform/environment/prompts.h"
#include "platform/environment/resources.h"
#include "platform/environment/work_ahead.h"
#include "platform/xml/xml_document.h"

#include <QKeySequence>

namespace vestar {
namespace {

/// Whether the element's class attribute names this kind of the library "genclass", which may be left out.
bool hasClass(const XmlElement& element, const QString& kind) {
    // Only the attribute is lowered, so the kind must be passed in lower case:
    // "GenClass.Navigator" and " navigator " both match "navigator".
    const QString named = element.attribute("class").trimmed().toLower();
    return named == kind || named == "genclass." + kind;
}

// No key at all is usable, as the entry then simply has no shortcut. The test for an empty
// sequence has to come before key[0] is looked at.
bool isUsableKey(const QString& keyName) {
    const QKeySequence key(keyName, QKeySequence::PortableText);
    return keyName.isEmpty() || (!key.isEmpty() && key[0].key() != Qt::Key_unknown);
}

class Reader {
public:
    DashboardFile read(const XmlElement& root) {
        for (const XmlElement& part : root.children()) {
            // A second Menu or Navigator adds to the first. A navigator without folders still sets
            // folders, to an empty list, which is not the same as having no navigator.
            if (part.is("Menu"))
                m_file.menus << entries(part, "Pad", {}, [&](const XmlElement& pad) { return items(pad); });
            else if (part.is("Navigator") && hasClass(part, "navigator"))
                m_file.folders = m_file.folders.value_or(Entries()) + folders(part);
            else if (part.is("Object") && hasClass(part, "xtbrstdmanagednav"))
                m_file.hasNavigationToolBar = true;
        }
        return m_file;
    }

private:
    using Entries = QList<DashboardEntry>;
    using ChildReader = std::function<Entries(const XmlElement&)>;

    // An Item that holds Items is a submenu, to whatever depth the file nests them.
    Entries items(const XmlElement& parent) {
        return entries(parent, "Item", {}, [&](const XmlElement& item) { return items(item); });
    }

    Entries folders(const XmlElement& navigator) {
        return entries(navigator, "Folder", "navigator_folder", [&](const XmlElement& folder) {
            return entries(folder, "FolderItem", "navigator_folderitem", [&](const XmlElement& item) {
                // The nested item is only reported. The outer one stays, and keeps its command
                // because an empty list goes back for its children.
                for (const XmlElement& nested : item.children("FolderItem"))
                    complain(nested, "stavka navigatora ne može sadržavati drugu stavku");
                return Entries();
            });
        });
    }

    // An empty kind accepts elements of whatever class. One of another class is passed over
    // without a word, while a bad key is reported and drops the entry with everything below it,
    // since its children are read only afterwards.
    Entries entries(const XmlElement& parent, const QString& tag, const QString& kind, const ChildReader& childrenOf) {
        Entries found;
        for (const XmlElement& element : parent.children(tag)) {
            if (!kind.isEmpty() && !hasClass(element, kind))
                continue;
            const auto text = [&](const char* name) { return element.attribute(name).trimmed(); };
            if (!isUsableKey(text("keyName"))) {
                complain(element, QString("nepoznata tipka \"%1\"").arg(text("keyName")));
                continue;
            }
            // Read before the entry is made, because they decide about its command: an item with a
            // command and one usable child loses the command, but if that child is left out for
            // its key, the list is empty and the command stays.
            const Entries children = childrenOf(element);
            found.append({text("name"), text("prompt"), text("image"), text("keyName"), text("keyLabel"),
                          text("message"), children.isEmpty() ? text("command") : QString(), children});
        }
        return found;
    }

    void complain(const XmlElement& element, const QString& problem) {
        m_file.problems << QString("Izbornik, redak %1: %2.").arg(element.line()).arg(problem);
    }

    DashboardFile m_file;
};

// The edition is matched exactly as written, in capitals; one that is not in the map reads
// "dashboard.xml".
QString fileNameOf(const QString& edition) {
    static const QMap<QString, QString> names{
        {"VESTAR", "VEST_DASH.xml"}, {"MIRDAN", "MIRD_DASH.xml"}, {"DORVALENA", "DORV_DASH.xml"}};
    return names.value(edition, "dashboard.xml");
}

/// "" when it is in neither place.
QString present(const QString& name) {
    // The bare name is tried first, so a file in the working directory takes precedence over the
    // resource of the same name.
    for (const QString& path : {name, resourcePath("dashboards/" + name)})
        if (QFile::exists(path))
            return path;
    return {};
}

QString locate(const QString& name) {
    if (const QString path = present(name); !path.isEmpty())
        return path;
    const QString chosen = prompts().chooseFileToOpen({"Gdje je datoteka " + name + "?", name, "xml"});
    // An empty answer means that the operator chose nothing, and the start of the dashboard cannot
    // go on without a file.
    if (chosen.isEmpty())
        throw Error(QString("Datoteka %1 ne postoji.").arg(name));
    return chosen;
}

} // namespace

QStringList navigatorPictures(const QList<DashboardEntry>& folders) {
    QStringList pictures;
    for (const DashboardEntry& folder : folders)
        for (const DashboardEntry& entry : folder.children)
            pictures << entry.image;
    return pictures;
}

// A root of another kind gives an empty DashboardFile, without an error or a noted problem. Unlike
// in hasClass(), the "genclass." prefix is required here.
DashboardFile readDashboard(const XmlElement& root) {
    const bool isDashboard =
        root.is("Dashboard") && root.attribute("class").trimmed().toLower() == "genclass.dashboard";
    return isDashboard ? Reader().read(root) : DashboardFile();
}

DashboardFile loadDashboardFile(const QString& edition) {
    return readDashboard(XmlDocument::fromFile(locate(fileNameOf(edition))).root());
}

std::future<DashboardFile> loadDashboardFileAhead(const QString& edition) {
    const QString path = present(fileNameOf(edition));
    if (path.isEmpty())
        return {};
    // The path is captured by value, as the thread may outlive this call. It was looked up
    // beforehand, so that the caller learns at once whether there is a file to wait for.
    return runAhead([path] {
        DashboardFile file = readDashboard(XmlDocument::fromFile(path).root());
        if (file.folders)
            measureAhead(navigatorPictures(*file.folders));
        return file;
    });
}

} // namespace vestar
