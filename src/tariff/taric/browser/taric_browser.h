#pragma once

#include "app/list/browser_controller.h"
#include "tariff/taric/browser/pick.h"
#include "tariff/taric/measures/measure_tree.h"
#include "tariff/taric/measures/reader.h"

namespace vestar {

struct TaricView;

/// The nomenclature, from the workstation's copy, with the measures of its current line. A search moves to a line and
/// never filters. As a pick list it exchanges an item's data with the caller: see pick.h.
class TaricBrowser : public BrowserController {
public:
    TaricBrowser();

    TaricData taricData() const;

    void postInit() override;
    /// A look-up's search parameter comes this way too.
    void parseParam(const Record& parameters) override;
    /// Nothing of the current row while there is none.
    Record getData(const DataRequest& request) override;
    void show() override;
    /// The fields only steer the tree, so there is never anything to save.
    void setUpdatedStatus(bool, Node*) override {}

protected:
    bool standardTask(const Task& task) override;
    void processNote(Note& note) override;
    bool keyPress(QKeyCombination key) override;
    void applySearch() override;

private:
    TaricView& parts() const;
    void takeOverItem(const Record& search);
    void showMeasure();
    MeasureNodes currentMeasures();
    void onMeaTreeNodeClick(const MeasureNode& node);
    void enableCriteria(bool enabled);
    bool searchNext();

    GoodsFlow m_flow = GoodsFlow::Both;
    RowTest m_lastSearch;
    LocalTaricReader m_localTables; ///< serves only while there is no TARIC service
    Cursor::Subscription m_moves;
};

} // namespace vestar
