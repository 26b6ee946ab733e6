// TDestinationSearch: finding the destinations of one table by the names people write, as
// the main window, the itinerary window and the sheet command all do it. It holds the other
// names (Kelmorin-noms.csv) and a TNameFinder built from the table's PAYS on first use after
// a change; a name that leads nowhere gets the names it could have meant.
//
// The table stays its owner's: the search reads its PAYS through the function it is given,
// when the finder is built again. User-interface thread only.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "app/search/names.h"
#include "platform/text.h"

class QWidget;

class TDestinationSearch final {
public:
    // Returns the PAYS of every row of the table, in row order.
    using TPaysReader = std::function<std::vector<std::string>()>;

    // How many names a search that found nothing offers.
    static constexpr std::size_t kAlternatives = 5;

    explicit TDestinationSearch(TPaysReader pays);

    // Reads the other names from the working directory. Returns what the user must be told
    // when the file could not be read whole (French), empty when it was read or is missing:
    // either way the table's own names work.
    QString ReadOtherNames();
    // Takes the other names read elsewhere, and returns the message ReadOtherNames would.
    QString TakeOtherNames(TOtherNames read, const std::error_code& reason);

    // The table's rows changed: the finder is built again on next use.
    void TableChanged() { stale_ = true; }
    // Returns the finder, built again first when the table changed; the reference stays
    // valid as long as the search, its answers until the next TableChanged.
    const TNameFinder& Finder();

    // What a typed text names: the rows it matches in row order, or, when it matches none,
    // up to kAlternatives destinations it could have meant (none for a text with no letter).
    struct TLookup {
        std::vector<int> matches;
        std::vector<TFound> alternatives;
    };
    TLookup Lookup(std::string_view typed);

    // Returns a destination as the lists show it: its PAYS, then the other name that led to
    // it in brackets.
    static QString Caption(const TFound& found);
    // Returns the message for a text that names no destination.
    static QString NotFoundText(std::string_view typed);
    // Says that typed names no destination and offers alternatives as choices, the choose
    // text after the message and button as the button that takes one. Returns the index of
    // the one taken, -1 when there was none or the user cancelled.
    static int ChooseAlternative(QWidget* owner, std::string_view typed,
                                 const std::vector<TFound>& alternatives, TText choose,
                                 TText button);
    // Returns what the user must be told about reading the other names, empty when nothing.
    static QString OtherNamesMessage(const TOtherNames& read, const std::error_code& reason);

private:
    TPaysReader pays_;
    std::vector<TOtherName> otherNames_;
    TNameFinder finder_;
    bool stale_ = true;
};
