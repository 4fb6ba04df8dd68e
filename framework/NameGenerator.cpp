/*
 * Holds the fixed table of handles and hands them out cut to seven characters. GetName and
 * ListClone both pass each name through CutName, so the full-length spellings stay in the table.
 */
#include "framework/NameGenerator.h"

#include "engine/core/Random.h"

namespace game {

// The size is fixed by kNameCount: an extra entry fails to compile, but a missing one leaves an
// empty view at the end, which GetName could then return as a blank name.
const std::array<std::string_view, NameGenerator::kNameCount> NameGenerator::Names = {
    "Zed", "Kip", "IronPumper", "Bo", "Rexx", "BigBicep99", "Pixl", "Vex",
    "SquatQueen", "Nox", "Tator", "GymRat42", "Quib", "Zorp", "LiftMaster", "Jinx9",
    "Bam", "BalloonBoss", "Wiz", "Lumo", "PumpNRun", "Brix", "Pook", "FlexWizard",
    "Yuzu", "Kiwi88", "MuscleMoo", "Nubz", "Sqat", "DeadliftKid", "Gainz", "Reps4u",
    "ProteinPal", "Flexo", "Bulkr", "SweatyYeti", "Pumpy", "Swole1", "CardioKing", "Liftr",
    "Curlz", "RepCounter", "Plank", "Kettl", "SoreLegs99", "Benchy", "Squish", "ChalkHands",
    "Tofu", "Mochi", "Popcorn_x", "Boba7", "Puffy", "FloatyBoi", "Blimp", "Zoomy",
    "SkyHopper", "Popz", "Fizzy", "CloudNine9", "Bubz", "Gusto", "BenchBandit", "Ripz",
    "Tank9", "PlateStacker", "Beefy", "Ox", "TurboCurl", "Yak", "Grit", "KettleKing",
    "Vigor", "Mox", "ShakeyLegs", "Dex", "Zigz", "MegaMuscle", "Pep", "Rumbl",
    "TinyGiant", "Kaboo", "Hoppa", "HugeHippo", "Wump", "Tiko", "GainTrain", "Nimbo",
    "Skye7", "BulkyBear", "Floaty", "Gust", "NightLifter", "Breez", "Kumo", "DawnRunner",
    "Pippo", "Roly", "QuickQuads", "Dinky", "Bixo", "PowerNap99", "Tuff", "Grunt",
    "XxSwolexX", "Hefti", "Thicc", "MrPlanky", "Chonk", "Meaty", "LadyLunge", "Lugg",
    "Oomph", "BoomBalloon", "Zap", "Jolto", "AirHead77", "Spud", "Noodl", "HeliumHero",
    "Wobbl", "Fuzz", "StretchyOwl", "Gadj", "Xyla", "WobbleWolf", "Qwib", "Vroom",
    "Pixel_Pump", "Axo", "Kairo", "ZenLifter", "Ember", "Frost", "Ironclad_X", "Blaze",
    "Onyx", "ThunderCalf", "Nova", "Pyro", "SpinachFan", "Rune", "Sly", "RopeJumper",
    "Tox", "Umbra", "GoldenGains", "Wisp", "Yeti", "Zuzu", "Iggo", "Lolo",
    "Mumbo", "Pip",
};

// The table is indexed unchecked, so the index must stay within 0..153; this counts on Range
// leaving out its upper bound.
std::string NameGenerator::GetName() { return CutName(Names[engine::Random::Range(0, kNameCount)]); }

// Counts characters, not bytes, so that a cut never splits a UTF-8 sequence.
std::string NameGenerator::CutName(std::string_view str) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < str.size(); ++i) {
        if ((static_cast<unsigned char>(str[i]) & 0xC0) == 0x80) continue;  // continuation byte
        // Reached at the first byte of the eighth character, so the cut falls just before it:
        // "IronPumper" stops at i = 7 and gives "IronPum". A text of exactly seven characters runs
        // out of the loop and comes back whole.
        if (characters == kCutLength) return std::string(str.substr(0, i));
        ++characters;
    }
    return std::string(str);
}

// Builds new strings on each call, so a caller may shuffle or remove entries without touching the
// table.
std::vector<std::string> NameGenerator::ListClone() {
    std::vector<std::string> names;
    names.reserve(Names.size());
    for (std::string_view name : Names) names.push_back(CutName(name));
    return names;
}

}  // namespace game
