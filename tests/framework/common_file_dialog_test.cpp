#include "framework/messages/common_file_dialog.h"
#include "support/scripted_prompts.h"
#include "support/test_support.h"

#include <QDir>

#include <gtest/gtest.h>

namespace vestar {
namespace {

QStringList descriptions(const FileRequest& request) {
    QStringList shown;
    for (const FileRequest::Filter& filter : request.filters)
        shown << filter.description + "=" + filter.pattern;
    return shown;
}

TEST(CommonFileDialog, MgetfileOffersAFilterForEachLineAfterAllFilesAndGivesEachFileOnALine) {
    struct Case {
        QString types;
        QStringList chosen;
        QStringList filters;
        int shown;
        QString result;
    };
    const Case cases[] = {
        {"XML datoteke~*.xml\r\nTekst~*.csv;*.txt\r\n",
         {"/podaci/a.xml", "/podaci/b.xml", "/podaci/c.xml"},
         {"All Files (*.*)=*.*", "XML datoteke=*.xml", "Tekst=*.csv;*.txt"},
         1,
         "/podaci/a.xml\r\n/podaci/b.xml\r\n/podaci/c.xml\r\n"},
        {"", {"/podaci/a.xml"}, {"All Files (*.*)=*.*"}, 0, "/podaci/a.xml\r\n"},
        {"XML~*.xml", {}, {"All Files (*.*)=*.*", "XML=*.xml"}, 1, ""},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.types.toStdString());
        script().chooseFiles(given.chosen);
        EXPECT_EQ(mgetfile(given.types, "Odaberite", "Odaberi", 0, "Uvoz", true), given.result);
        const FileRequest asked = script().fileRequests.takeLast();
        EXPECT_EQ(descriptions(asked), given.filters);
        EXPECT_EQ(asked.filterShown, given.shown);
        EXPECT_EQ(asked.suggestion, QDir::currentPath());
        EXPECT_EQ(asked.title, "Uvoz");
        EXPECT_TRUE(asked.several);
    }
}

TEST(CommonFileDialog, SeveralFilesGiveTheirFolderOneFileGivesItselfAndACancelKeepsTheLastChoice) {
    CommonGetFileDialog dialog;
    dialog.lAllowMultiSelect = true;
    dialog.addFilter("XML", "*.xml");
    EXPECT_EQ(dialog.nFilterIndex, 2) << "an added filter is shown first";

    script().chooseFiles({"/podaci/a.xml", "/podaci/b.xml", "/podaci/c.xml"}, 0);
    EXPECT_EQ(dialog.getOpenFileName(), 1);
    EXPECT_EQ(script().fileRequests.last().filterShown, 1);
    EXPECT_EQ(dialog.aFileNames, QStringList({"/podaci/a.xml", "/podaci/b.xml", "/podaci/c.xml"}));
    EXPECT_EQ(dialog.nFileCount, 3);
    EXPECT_EQ(dialog.cFileName, "/podaci");
    EXPECT_EQ(dialog.cFilePath, "/podaci");
    EXPECT_EQ(dialog.nFilterIndex, 1) << "the filter chosen";

    script().chooseFiles({"/podaci/b.xml"}, 1);
    EXPECT_EQ(dialog.getOpenFileName(), 1);
    EXPECT_EQ(QStringList({dialog.aFileNames.join(','), QString::number(dialog.nFileCount), dialog.cFileName,
                           dialog.cFilePath, dialog.cFileTitle}),
              QStringList({"/podaci/b.xml", "1", "/podaci/b.xml", "/podaci", "b.xml"}));

    script().chooseFiles({});
    EXPECT_EQ(dialog.getSaveFileName(), 0);
    EXPECT_FALSE(script().fileRequests.last().several) << "one file is saved at a time";
    EXPECT_EQ(dialog.cFileName, "/podaci/b.xml");

    dialog.clearFilters(false);
    EXPECT_EQ(dialog.aFilterList.size(), 1);
    EXPECT_EQ(dialog.aFilterList[0].description, "All files (*.*)");
    dialog.clearFilters(true);
    EXPECT_TRUE(dialog.aFilterList.isEmpty());
}

} // namespace
} // namespace vestar
