// The one search the windows and the sheet command share: the finder follows the table,
// a name that leads nowhere gets the names it could have meant, and the other names file is
// reported the same way everywhere.
#include "app/search/destinationsearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DestinationSearch, FollowsTheTableAfterAChange) {
    std::vector<std::string> pays = {"FRANCE", "PEROU"};
    int reads = 0;
    TDestinationSearch search([&] {
        ++reads;
        return pays;
    });
    search.TakeOtherNames({{{"Peru", "PEROU"}}, {}, false}, {});
    EXPECT_EQ(search.Lookup("peru").matches, std::vector<int>{1});
    EXPECT_EQ(search.Lookup("France").matches, std::vector<int>{0});
    EXPECT_EQ(reads, 1);  // built once, until the table changes

    pays = {"MALI", "FRANCE", "PEROU"};
    search.TableChanged();
    EXPECT_EQ(search.Lookup("peru").matches, std::vector<int>{2});
    EXPECT_EQ(reads, 2);
}

TEST(DestinationSearch, OffersWhatANameCouldHaveMeant) {
    TDestinationSearch search([] {
        return std::vector<std::string>{"MALI", "MALAWI", "MALTE", "PEROU", "FRANCE"};
    });
    const TDestinationSearch::TLookup beginning = search.Lookup("ma");
    ASSERT_TRUE(beginning.matches.empty());
    // The names that begin so first, then the nearest others up to five.
    ASSERT_EQ(beginning.alternatives.size(), 5u);
    EXPECT_EQ(beginning.alternatives[0].pays, "MALI");
    EXPECT_EQ(beginning.alternatives[1].pays, "MALTE");
    EXPECT_EQ(beginning.alternatives[2].pays, "MALAWI");

    const TDestinationSearch::TLookup misspelt = search.Lookup("Perouu");
    ASSERT_FALSE(misspelt.alternatives.empty());
    EXPECT_EQ(misspelt.alternatives[0].pays, "PEROU");

    EXPECT_TRUE(search.Lookup("--").alternatives.empty());
    EXPECT_EQ(TDestinationSearch::Caption({1, "PEROU", "Peru"}), QStringLiteral("PEROU (Peru)"));
    EXPECT_EQ(TDestinationSearch::Caption({1, "PEROU", {}}), QStringLiteral("PEROU"));
    EXPECT_EQ(
        TDestinationSearch::NotFoundText("  x%1y "),
        QStringLiteral("Aucune destination ne correspond \u00E0 \u00AB\u00A0x%1y\u00A0\u00BB."));
}

TEST(DestinationSearch, SaysWhatCouldNotBeReadOfTheOtherNames) {
    const auto message = [](TOtherNames read, std::error_code reason = {}) {
        return TDestinationSearch::OtherNamesMessage(read, reason).toStdString();
    };
    EXPECT_EQ(message({}), "");
    EXPECT_EQ(message({{}, {3, 7}, false}),
              "Des lignes du fichier Kelmorin-noms.csv sont illisibles et sont ignor\u00E9es "
              "(lignes 3, 7).\nLes autres noms et les noms de la table restent utilisables.");
    EXPECT_EQ(message({{}, {}, true}),
              "Le fichier Kelmorin-noms.csv n'est pas lu : sa premi\u00E8re ligne doit \u00EAtre "
              "NOM;PAYS.\nLa recherche se fait sur les noms de la table.");
    EXPECT_EQ(message({}, std::make_error_code(std::errc::permission_denied))
                  .rfind("Le fichier Kelmorin-noms.csv n'a pas pu \u00EAtre lu : ", 0),
              0u);
}

}  // namespace
