#pragma once

#include "app/list/browser_controller.h"

namespace vestar {

/// The whole tariff, read once from the workstation's copy. A search moves to a line and never filters.
class TariffList : public BrowserController {
public:
    TariffList();

    void postInit() override;
    /// Only prepares the search in the search box, for the operator to run.
    bool findData(const SearchParam& search) override;

protected:
    void applySearch() override;

private:
    bool searchFrom(int position);

    RowTest m_lastSearch;
};

/// The list of test mode. It is built once; closing it hides it, and the next request gets it as it was left.
class KeptTariffList : public TariffList {
public:
    /// The list that was built earlier, hidden and free of its last caller. Null when there is none.
    static Component reuse();

    void postInit() override;
    bool exitForm() override;

protected:
    void onRelease() override;

private:
    void putAway();

    Component m_self;
};

} // namespace vestar
