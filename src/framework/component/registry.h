#pragma once

#include "framework/caches/cached_table.h"
#include "framework/component/component.h"

#include <functional>
#include <map>
#include <vector>

namespace vestar {

class DataSession;
class Factory;
class Layout;
class Table;

/// What the installed modules offer. Each module fills it in one function, `installMaster(Registry&)`. All names
/// ignore case, and a later entry replaces an earlier one of the same name.
class Registry {
public:
    using FactoryMaker = std::function<std::unique_ptr<Factory>()>;
    using FormMaker = std::function<Component(const Record& parameters)>;
    using Procedure = std::function<void(const QList<Value>& arguments)>;
    struct PrintFunction {
        using Call = std::function<Value(const QList<Value>& arguments, const DataSession& reportCursors)>;
        int arguments;
        Call call;
    };

    /// Tables of the database. The declarations must outlive the registry, as globals do.
    void addTables(std::initializer_list<const Table*> tables);
    /// Layouts that are no tables (embedded tables, work cursors) but whose columns belong in the dictionary.
    void addLayouts(std::initializer_list<const Layout*> layouts);
    const std::vector<const Table*>& tables() const { return m_tables; }
    const std::vector<const Layout*>& layouts() const { return m_layouts; }
    /// Null when there is none.
    const Table* findTable(const QString& name) const;

    /// Tables that start-up copies to the workstation, in the order in which they were added.
    void addCachedTable(CachedTable table) { m_cachedTables.push_back(std::move(table)); }
    const std::vector<CachedTable>& cachedTables() const { return m_cachedTables; }

    /// `addFactory<PartnerFactory>("imenik")`, `addFactory<ArrivalFactory>("ncts.gdarrfactory")`. The arguments are
    /// kept and given to each new factory.
    template <class F, class... Arguments>
    void addFactory(const QString& sourcePath, Arguments... arguments) {
        addFactory(sourcePath, [=] { return std::make_unique<F>(arguments...); });
    }
    void addFactory(const QString& sourcePath, FactoryMaker maker);
    bool hasModule(const QString& module) const;
    bool hasFactory(const QString& module, const QString& factoryClass = "factory") const;
    /// A new factory that knows the names it was made under. Null when there is none.
    std::unique_ptr<Factory> makeFactory(const QString& module, const QString& factoryClass = "factory") const;
    /// "module.factoryclass" of every factory, in lower case.
    QStringList factoryPaths() const;

    /// A form that is opened by its own name: see doForm().
    void addForm(const QString& name, FormMaker maker);
    /// Empty when there is none.
    FormMaker form(const QString& name) const;

    /// What dashboard commands can call.
    void addProcedure(const QString& name, Procedure procedure);
    void addProcedure(const QString& name, std::function<void()> procedure);
    /// Empty when there is none.
    Procedure procedure(const QString& name) const;

    /// What print templates can call, with exactly so many arguments.
    void addPrintFunction(const QString& name, int arguments, PrintFunction::Call call);
    /// By lower-case name.
    const std::map<QString, PrintFunction>& printFunctions() const { return m_printFunctions; }

    /// Code that fills the sample office with documents. Makers run in the order in which they were added, after
    /// the starter and sample rows are loaded and an operator is logged in.
    void addSampleMaker(std::function<void()> maker);
    const std::vector<std::function<void()>>& sampleMakers() const { return m_sampleMakers; }

private:
    std::vector<const Table*> m_tables;
    std::vector<const Layout*> m_layouts;
    std::vector<CachedTable> m_cachedTables;
    std::map<QString, std::map<QString, FactoryMaker>> m_factories;
    std::map<QString, FormMaker> m_forms;
    std::map<QString, Procedure> m_procedures;
    std::map<QString, PrintFunction> m_printFunctions;
    std::vector<std::function<void()>> m_sampleMakers;
};

/// The program's registry. Assign an empty one to start over.
Registry& registry();

/// The framework's own tables: `lookup`, `looktmpl` and `scripts`.
void installFramework(Registry& registry);

} // namespace vestar
