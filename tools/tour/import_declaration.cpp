#include "tour.h"

#include "data/database/db.h"
#include "framework/controller/controller.h"
#include "import/declaration/model.h"
#include "import/declaration/sources.h"
#include "import/views/header_view.h"
#include "platform/cursor/data_session.h"

namespace vestar {
namespace {

/// A declaration of one item from one invoice line, on the pages of its editor.
struct ImportDeclarationScreen : Container {
    DataSession session;
    ImportDeclarationModel declaration{session, importDeclarationSources(DeclarationReader::Editor)};
    ImportHeaderView view;

    explicit ImportDeclarationScreen(qint64 key) : Container("host") {
        declaration.dataRead(aisgdhead, {{"uq_id", key}});
        setContent(view);
    }
    Cursor* findCursor(const QString& alias) const override { return session.find(alias); }
};

} // namespace

TEST_F(Tour, ImportDeclaration) {
    const qint64 key = insertRow(db(), aisgdhead,
                                 {{"cguid", "T1"},
                                  {"locrefnum", "26HRAIS0000000012"},
                                  {"typeofdecl1", "IM"},
                                  {"typeofdecl2", "A"},
                                  {"exportername", "Shenzhen Gear Co."},
                                  {"consigneename", "Strojopromet d.o.o."},
                                  {"datatrancurr", "EUR"},
                                  {"reqproc", "40"},
                                  {"prevproc", "00"}});
    insertRow(db(), aisgditem,
              {{"puq_id", key},
               {"pcguid", "T1"},
               {"itemnum", "1"},
               {"commodcode", "8483400000"},
               {"goodsdesc", "Zupčanici"}});
    insertRow(
        db(), aisinvitem,
        {{"puq_id", key}, {"pcguid", "T1"}, {"itemnum", "1"}, {"goodscode", "ZUP-3"}, {"goodsdesc", "Zupčanici"}});
    ImportDeclarationScreen host(key);
    host.resize(1366, 740);
    host.show();
    visit(Screen(&host), "uvozna-deklaracija");
}

TEST_F(Tour, InvoiceImport) {
    const Component wizard = doCompFactory("import", "invimportfactory", "ais");
    wizard->show();
    const Screen files =
        office.front().choose("ctldataformat", "Zuv CSV datoteka v1.0").fill("ctldatafile", "racun.csv");
    visit(files, "ucitavanje-racuna");
    visit(files.press("cmdnext"), "ucitavanje-racuna-pocetak");
}

} // namespace vestar
