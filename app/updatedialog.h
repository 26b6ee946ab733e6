// The update dialog: per destination and field, what the new release changes (as shipped
// before → as shipped now), conflicts marked with the practitioner's value beside, each
// with a box to take the shipped value instead (unchecked: the practitioner's stays).
// Ask returns the conflicts taken, or nothing when the practitioner put the update off.
// While a hook is set, no dialog appears: the hook answers (tests).
#pragma once

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "app/tablemerge.h"

class QWidget;

class TUpdateDialog {
public:
    using THook = std::function<std::optional<std::set<int>>(const std::vector<TTableChange>&)>;

    static std::optional<std::set<int>> Ask(QWidget* owner,
                                            const std::vector<TTableChange>& changes);
    static void SetHook(THook hook);
};
