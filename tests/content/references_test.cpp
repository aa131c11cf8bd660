/*
 * Collects what the balance tables, the scenes, the templates and the C++ sources name, and
 * expects each such text key, sprite, sound, skeleton or row to exist. The tests walk through
 * rows, XML elements or lines of code and hand the names to the Need methods, where an empty text
 * or sprite name passes. Attributes are harder, since a template may pass a parameter on under
 * another name; TextKeyAttributes follows these passes to tell which values are text keys. Most
 * expectations don't stop a test, so one run can list many broken names.
 */
#include "content/shipped_content.h"
#include "core/balance/daily_rewards_settings.h"
#include "core/balance/reward_string.h"
#include "core/resources/game_resources.h"
#include "core/tools/find.h"
#include "core/vocabulary/game_sound_type.h"
#include "core/vocabulary/language.h"
#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "engine/scene/element.h"
#include "engine/scene/templates.h"
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

namespace tillside {
namespace {

namespace fs = std::filesystem;

bool IsOneOf(std::string_view word, std::string_view words) {
    return std::ranges::count(SplitWords(words), word) > 0;
}

bool HasFile(std::string_view folder, std::string_view name, std::string_view extension) {
    return Assets::Current().FindByName(folder, name, extension) != nullptr;
}

// The first group of every match.
std::vector<std::string> FindAll(const std::regex& pattern, const std::string& text) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern, 1), std::sregex_token_iterator()};
}

// Tells which attributes of the scenes and templates take a text key. A label takes one in `key`, and a component
// in a field named for a token. A template's parameter takes one when the template hands it, whole, to such an
// attribute; an attribute that is no parameter goes to the template's root node. Anything else in capitals, such as
// a colour or a save key, is not a text.
class TextKeyAttributes {
public:
    // `file` is the template whose own file the element stands in, where the template's name means the component.
    bool TakesKey(std::string_view tag, std::string_view attribute, std::string_view file = {}) {
        // A plain component, or a template's own name inside its own file, is judged by the
        // attribute's name alone. Without the comparison with `file`, a template whose root node
        // bears its own name would be looked up again and again without end.
        if (tag == file || !Templates::Current().Exists(tag))
            return attribute == "key" || attribute.find("Token") != std::string_view::npos ||
                   attribute.starts_with("token");
        const Element& source = Source(tag);
        // A template file without a Template element is itself the root node, so the attribute
        // lands on it directly.
        if (source.Tag != "Template")
            return TakesKey(source.Tag, attribute, tag);
        if (source.Find(attribute))
            return IsKeyParameter(tag, attribute);
        return !source.Children.empty() && TakesKey(source.Children.front().Tag, attribute, tag);
    }

    bool IsKeyParameter(std::string_view templateName, std::string_view parameter) {
        // The search below can add further entries through TakesKey. A std::map leaves its entries
        // in place when it grows, so `known` is still valid for storing the answer.
        auto [known, isNew] = _parameters.try_emplace({std::string(templateName), std::string(parameter)}, false);
        // Until it is known, a parameter that a template hands on to itself takes no key by that alone.
        if (isNew)
            known->second = std::ranges::any_of(Source(templateName).Children, [&](const Element& child) {
                return HandsOn(templateName, parameter, child);
            });
        return known->second;
    }

private:
    bool HandsOn(std::string_view templateName, std::string_view parameter, const Element& element) {
        // For the parameter title these are $title and ${title}; doubled braces in the format
        // string print as single ones.
        const std::string plain = fmt::format("${}", parameter);
        const std::string braced = fmt::format("${{{}}}", parameter);
        for (const Attribute& attribute : element.Attributes) {
            // Only the whole value counts: $title hands a key on, while BUY_$title builds another
            // word. A Style sets parameters instead of using them, so its attributes are passed
            // over.
            if ((attribute.Value == plain || attribute.Value == braced) && element.Tag != "Style" &&
                TakesKey(element.Tag, attribute.Name, templateName))
                return true;
        }
        return std::ranges::any_of(element.Children,
                                   [&](const Element& child) { return HandsOn(templateName, parameter, child); });
    }

    // Reads a template's file at the first request and returns a reference into the cache, which
    // stays good while callers go on to other templates. The name must be that of an existing
    // template.
    const Element& Source(std::string_view name) {
        auto [place, isNew] = _sources.try_emplace(std::string(name));
        if (isNew)
            place->second = ReadXml(*Assets::Current().FindByName("templates", name, ".xml"));
        return place->second;
    }

    std::map<std::string, Element, std::less<>> _sources;
    std::map<std::pair<std::string, std::string>, bool> _parameters;
};

// Whatever a row, a template or the code names must exist. An empty name names nothing.
class References : public ShippedContent {
protected:
    void NeedText(std::string_view token) const {
        EXPECT_TRUE(token.empty() || _texts.contains(token)) << "There is no text " << token;
    }

    // For a token that the code completes, such as "CHARACTER_NAME_".
    void NeedTextsFrom(std::string_view start) const {
        // The map is sorted, so the first key not below the start begins with it if any key does.
        // For BOX, keys such as BOX1 come right behind it, ahead of CARD.
        const auto first = _texts.lower_bound(start);
        EXPECT_TRUE(first != _texts.end() && first->first.starts_with(start)) << "No text begins with " << start;
    }

    // Whatever can be worn is drawn on the main character.
    void NeedLook(const InventoryItemConfig& piece) const {
        // Either lookup may return null, and `part` stays null without a wearer, so a missing link
        // ends as a failed expectation and not as a crash.
        const CharacterViewSetup* wearer = _resources.GetCharacterViewSetup(CharacterSkin::Character0);
        const CharacterViewBodyConfig* part = wearer ? wearer->GetBodyConfig(piece.SlotType) : nullptr;
        EXPECT_TRUE(part && FindBy(part->Attachements, &SkeletonItemConfig::ItemName, piece.SkeletonName))
            << piece.SkeletonName << " has no look";
    }
    void NeedSprite(std::string_view name) const {
        // Only the part before a # is looked up: coin#2 asks for coin. Without a #, find gives
        // npos and substr keeps the whole name.
        EXPECT_TRUE(name.empty() || _resources.IsSpriteExist(name.substr(0, name.find('#'))))
            << "There is no sprite " << name;
    }

    // `field` points to the member that holds the id, since the tables name that member
    // differently.
    template <class Rows, class Field>
    static void NeedRow(const Rows& rows, Field field, int id, std::string_view what) {
        EXPECT_TRUE(FindBy(rows, field, id)) << "There is no " << what << " " << id;
    }
    void NeedItem(int id) const { NeedRow(balance.Items, &ItemConfig::ItemId, id, "item"); }
    void NeedCard(int id) const { NeedRow(balance.CharacterCards, &CharacterCardConfig::CardId, id, "card"); }
    void NeedBoost(int id) const { NeedRow(balance.Boosts, &BoostConfig::Id, id, "boost"); }
    void NeedTutorial(int id) const {
        if (id != 0)
            NeedRow(balance.Tutorial, &TutorialConfig::Region, id, "tutorial");
    }

    void CheckAction(TaskAction action, const std::string& parameter) const {
        // The parameter is read as a number only for the two actions below; for others it may be
        // text or empty, where std::stoi would throw.
        if (action == TaskAction::StartTutorial)
            NeedTutorial(std::stoi(parameter));
        if (action == TaskAction::StartOffer)
            NeedRow(balance.InApps, &InAppsConfig::Id, std::stoi(parameter), "in-app");
    }

    void CheckRewards(const std::string& text) const {
        const std::vector<Reward> rewards = ParseRewards(text);
        // A text with one semicolon has two pieces and must yield two rewards, so a piece that the
        // parser drops shows up as a smaller count. The empty text is set to zero without being
        // split.
        EXPECT_EQ(rewards.size(), text.empty() ? 0 : Split(text, ';').size()) << text << " is not read to its end";
        for (const Reward& reward : rewards) {
            using enum GameParamType;
            EXPECT_NE(reward.Type, TaskBox) << text;
            switch (reward.Type) {
            // A boost reward carries the boost's id in Amount, while the cards and equipment below
            // carry theirs in Id.
            case Boost: NeedBoost(static_cast<int>(reward.Amount)); break;
            case CharacterCards: NeedCard(reward.Id); break;
            case ItemCards: NeedItem(reward.Id); break;
            case InventoryItem:
                NeedRow(balance.InventoryItems, &InventoryItemConfig::Id, reward.Id, "equipment");
                break;
            default: break;
            }
        }
    }

    // `file` is the name of the template that the element stands in, if it does: there its own name is the component.
    void CheckElement(const Element& element, std::string_view file = {}) {
        // A template's defaults and styles set its parameters.
        const bool setsParameters = element.Tag == "Template" || element.Tag == "Style";
        for (const Attribute& attribute : element.Attributes) {
            // The icon of a HUD element is one of its nodes.
            if (attribute.Name == "icon" && element.Tag.View().starts_with("Add."))
                continue;
            SCOPED_TRACE(attribute.Place.Fail(attribute.Name).what());
            // What a parameter stands for is checked where it is given, and what is put together when it is loaded.
            if (attribute.Value.View().find('$') != std::string_view::npos)
                continue;
            // On a Template or Style the attribute's name is a parameter of the surrounding
            // template, so the question is what that parameter is used for. On other elements the
            // tag and the attribute decide.
            const bool isKey = setsParameters ? _keys.IsKeyParameter(file, attribute.Name)
                                              : _keys.TakesKey(element.Tag, attribute.Name, file);
            for (const std::string_view word : SplitWords(attribute.Value))
                CheckWord(attribute.Name, word, isKey);
        }
        for (const Element& child : element.Children)
            CheckElement(child, file);
    }

    // The branches are tried in order and the first fit decides, so `isKey` matters only for
    // attributes that no branch above it names.
    void CheckWord(std::string_view attribute, std::string_view word, bool isKey) const {
        if (IsOneOf(attribute, "sprite sprite1 sprite2 spriteNames icon picture stubIconName"))
            NeedSprite(word);
        else if (attribute == "clip")
            EXPECT_TRUE(HasFile("clips", word, ".xml") || HasFile("sounds", word, ".wav")) << "No clip " << word;
        else if (IsOneOf(attribute, "clickSound openSoundType"))
            EXPECT_TRUE(ParseEnum<GameSoundType>(word)) << "There is no sound " << word;
        else if (IsOneOf(attribute, "data skeletonFront skeletonBack"))
            EXPECT_TRUE(SkeletonData::Find(word)) << "There is no skeleton " << word;
        else if (attribute == "skin")
            EXPECT_TRUE(SkeletonData::Get("person_front").HasSkin(word) || SkeletonData::Get("box").HasSkin(word))
                << "There is no skin " << word;
        else if (isKey)
            NeedText(word);
    }

    // Works on one line at a time, by patterns and not as C++. Sprites and tutorials are checked
    // before the test for save keys, which may leave the method early.
    void CheckCode(const std::string& line) const {
        // Matches a whole quoted string of at least two characters, which may end in a place for a
        // value: "BOX{}" gives BOX{}, and "Box" gives nothing.
        static const std::regex Token(R"re("([A-Z][A-Z0-9_]+(\{0?\})?)")re");
        // Save keys and number formats are in capitals too.
        static const std::regex SaveKey(R"re(Key\b)re");
        // Short strings such as F2 or X4 fit the token pattern as well. The regex_match below
        // drops one only when the format is the whole token.
        static const std::regex NumberFormat(R"([FX]\d)");
        static const std::regex InlineSprite(R"re((?:<sprite name=|SpriteTag\(")(\w+)[>"])re");
        static const std::regex Tutorial(R"(TutorialId = (\d{3});)");

        for (const std::string& name : FindAll(InlineSprite, line))
            NeedSprite(ToLower(name));
        for (const std::string& id : FindAll(Tutorial, line))
            NeedTutorial(std::stoi(id));
        // A line that mentions a save key is skipped, unless it also calls ToLocalized on a
        // literal, which shows that it does name a text.
        if (line.find("ToLocalized(\"") == std::string::npos && std::regex_search(line, SaveKey))
            return;
        for (const std::string& token : FindAll(Token, line)) {
            // A token that is still to be completed can only be checked by its start: BOX{} is cut
            // to BOX, and one with a trailing underscore is used as it is.
            if (token.ends_with('_') || token.ends_with('}'))
                NeedTextsFrom(token.substr(0, token.find('{')));
            else if (!std::regex_match(token, NumberFormat))
                NeedText(token);
        }
    }

private:
    Texts _texts = ReadTexts();
    TextKeyAttributes _keys;
    GameResources _resources;
};

TEST_F(References, OfLocationsAndRooms) {
    for (const LevelConfig& level : Locations()) {
        NeedText(fmt::format("LOCATION_TITLE_{}", level.Id));
        NeedSprite(fmt::format("location-{}", level.Id));
        NeedTutorial(level.TutorialId);
        CheckRewards(level.OnUnlockRewards);
    }
    for (const auto* items : {&balance.Items, &balance.Items_base}) {
        for (const ItemConfig& item : *items) {
            NeedText(item.NameToken);
            NeedText(fmt::format("ITEM_NAME_{}", item.ItemId));
            for (const std::string& name : {item.SpriteName, item.SoftIconSprite, fmt::format("item_{}", item.ItemId)})
                NeedSprite(name);
        }
    }
    for (const ItemStarsConfig& star : balance.ItemStars)
        NeedItem(star.ItemId);
    for (const ItemCardConfig& card : balance.ItemsCardsConfig)
        NeedItem(card.ItemId);
}

TEST_F(References, OfUpgradesCardsAndEquipment) {
    for (const ProfitUpgradesConfig& upgrade : balance.ProfitUpgrades) {
        NeedText(upgrade.Token);
        NeedSprite(upgrade.IconStr);
        NeedSprite(upgrade.PriceIcon);
        CheckAction(upgrade.ActionFinish, upgrade.ActionParam1);
        // Param1 changes its meaning with the type: here it is a card, and below a boost. For
        // other types it is not taken for an id.
        if (upgrade.Type == UpgradesConfigType::HireWorker)
            NeedCard(upgrade.Param1);
        if (upgrade.Type == UpgradesConfigType::ItemBoost)
            NeedBoost(upgrade.Param1);
    }
    for (const SecondaryUpgradeConfig& upgrade : balance.SecondaryUpgrades) {
        NeedText(upgrade.NameToken);
        NeedText(upgrade.DescriptionToken);
        NeedSprite(upgrade.SpriteName);
    }
    for (const CharacterCardConfig& card : balance.CharacterCards) {
        NeedText(fmt::format("CHARACTER_NAME_{}", card.CardId));
        NeedText(card.GetPlaceToken);
        NeedText(card.Preferences);
        NeedText(ToUpper(EnumName(card.Quality)));
        NeedSprite(fmt::format("Character_{}", card.CardId));
        NeedSprite(fmt::format("Character_{}_icon", card.CardId));
    }
    for (const InventoryItemConfig& piece : balance.InventoryItems) {
        NeedText(piece.NameToken);
        NeedText(ToUpper(EnumName(piece.Quality)));
        NeedSprite(piece.SpriteName);
        NeedLook(piece);
    }
}

TEST_F(References, OfTasksTutorialsAndRewards) {
    for (const TaskConfig& task : balance.Tasks) {
        SCOPED_TRACE(fmt::format("Task {} of location {}", task.ID, task.Region));
        NeedText(task.Token);
        NeedSprite(task.Sprite);
        NeedSprite(task.RewardSprite);
        CheckRewards(task.RewardText);
        // The three moments share one parameter, so it must suit whichever of them has an action
        // that uses it.
        for (const TaskAction action : {task.ActionStart, task.ActionCompleted, task.ActionFinish})
            CheckAction(action, task.ActionParam1);
    }
    for (const TaskConfig& task : balance.BattlePassTasks) {
        SCOPED_TRACE(fmt::format("Battle-pass task {}", task.ID));
        NeedText(task.Token);
        NeedSprite(task.Sprite);
        CheckRewards(task.RewardText);
    }
    for (const BattlePassRewardData& rank : balance.BattlePassRewards) {
        SCOPED_TRACE(fmt::format("Battle-pass rank {}", rank.Id));
        CheckRewards(rank.DefaultRewardStr);
        CheckRewards(rank.ExtraRewardStr);
        NeedSprite(rank.BaseRewardSprite);
        NeedSprite(rank.ExtraRewardSprite);
    }
    // A cast to a reference throws std::bad_cast if the table is of another class, which fails the
    // test at this point.
    const auto& daily = dynamic_cast<const DailyRewardsSettings&>(*configs.GetBalanceByType(TableType::DailyRewards));
    for (const DayConfig& day : daily.Days) {
        SCOPED_TRACE(fmt::format("Day {} of the daily rewards", day.Day));
        CheckRewards(day.RewardText);
        // The pictures are listed in a text of their own, so their number has to match the
        // rewards: three rewards need three names between semicolons.
        EXPECT_EQ(day.Rewards.size(), Split(day.SpritesText, ';').size());
        for (const DailyRewardConfig& reward : day.Rewards) {
            NeedSprite(reward.Image);
            EXPECT_TRUE(IsOneOf(EnumName(reward.Type), "Soft Hard Tokens Tickets Box1 Box2 Box3")) << day.RewardText;
        }
    }
    for (const TutorialConfig& step : balance.Tutorial) {
        if (step.StepAction == TutorialStepAction::ShowTips) {
            NeedText(step.StepActionParam1);
            NeedCard(step.SpeakerId);
        }
    }
    for (const int id : {balance.WorkerSelectTutorialId, balance.ItemsCardsTutorialId, balance.ManagerSetTutorialId,
                         balance.EventTutorialId})
        NeedTutorial(id);
    for (const RankConfig& rank : balance.RankConfigs) {
        CheckRewards(rank.RewardText);
        CheckAction(rank.Action, rank.ActionParam1);
    }
    for (const GameResetConfig& reset : balance.GameResetConfig)
        CheckRewards(reset.RewardStr);
    for (const BoxFreeRewardConfig& prize : balance.FreeBoxRewards)
        CheckRewards(prize.RewardText);
}

TEST_F(References, OfTheStore) {
    for (const InAppsConfig& inApp : balance.InApps) {
        NeedText(inApp.ItemName);
        NeedText(inApp.Description);
        // Only the file name without folder and extension is the sprite: shop/pack.png gives pack.
        NeedSprite(fs::path(inApp.ImageUrl).stem().string());
        CheckRewards(inApp.PackRewards);
    }
    for (const BoxConfig& box : balance.Boxes) {
        NeedText(fmt::format("BOX{}", box.Id));
        NeedSprite(fmt::format("box{}", box.Id));
    }
    for (const CurrencyConfig& currency : balance.Currencies)
        NeedSprite(currency.Icon);
}

TEST_F(References, OfScenesAndTemplates) {
    CheckElement(ReadXml(*Assets::Current().Find("GameResources.xml")));
    for (const Asset* file : Assets::Current().Below("scenes"))
        CheckElement(ReadXml(*file));
    // A template's name is passed along so that its parameters can be traced; a scene has none and
    // leaves `file` empty.
    for (const Asset* file : Assets::Current().Below("templates"))
        CheckElement(ReadXml(*file), file->Name);
}

TEST_F(References, OfTheCode) {
    // Goes from the folder of labels.xml to its sibling src. The path is made absolute first, with
    // links resolved, so that the step up starts from the real folder.
    const fs::path sources = fs::canonical(Assets::Current().Find("labels.xml")->File).parent_path() / "../src";
    for (const char* folder : {"ui", "economy", "world", "screens", "store", "progression"}) {
        for (const fs::directory_entry& file : fs::recursive_directory_iterator(sources / folder)) {
            SCOPED_TRACE(file.path().filename().string());
            std::ifstream code(file.path());
            for (std::string line; std::getline(code, line);) {
                // Each pattern of CheckCode needs a quote or an equals sign, so lines with neither
                // can skip the regexes. A tutorial's assignment has no quotes, which is why the
                // equals sign counts too.
                if (line.find_first_of("\"=") != std::string::npos && !line.starts_with('#'))
                    CheckCode(line);
            }
        }
    }
}

TEST_F(References, OfSoundsAndLanguages) {
    // Each enum value except None needs a WAV file of the same name.
    for (const GameSoundType sound : EnumValues<GameSoundType>())
        EXPECT_TRUE(sound == GameSoundType::None || HasFile("sounds", EnumName(sound), ".wav")) << EnumName(sound);
    for (const Language language : EnumValues<Language>()) {
        if (language != Language::None)
            NeedText("LANGUAGE_" + ToUpper(EnumName(language)));
    }
}

} // namespace
} // namespace tillside
