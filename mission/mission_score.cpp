// The tally, the eight scores, their rows and the total's count.
#include "mission/mission_score.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "mission/target_records.h"
#include "runtime/core/errors.h"
#include "runtime/stage/owner.h"
#include "runtime/stage/runtime.h"
#include "shell/game_root.h"
#include "shell/ui/popup_widgets.h"

namespace mission {

// Counts the mission's dead, turns the counts into scores and rows, then shows the rows and runs
// the displayed total up to the final score. The count adds to totals on the root, so it must run
// once per contract and before the scoring, which only overwrites its fields and gives the same
// result when repeated. The rows from the scoring are placed one by one, and the total is saved
// afterwards. The counter on the screen sets itself a new 10 ms timer until it has caught up with
// missionScore.
void calcExtraScoreStats(shell::RootState& root) {
    if (!root.targetArray) return;
    for (const rt::Value& name : *root.targetArray) {
        auto record = findTarget(root, name.toText(), "calcExtraScoreStats");
        if (!record) continue;
        // Set, not added: two deaths by accident still give 1, and the score is paid once.
        if (record->isDead2) root.accidentsCaused = 1;
        if (!record->isDead && !record->isDead2) continue;
        // A person who carries both death marks reaches this point once and counts as one kill.
        // Any other targetType adds to neither total.
        if (record->targetType == "witness") root.witnessesKilled = root.witnessesKilled + 1;
        else if (record->targetType == "target") root.targetsKilled = root.targetsKilled + 1;
    }
}

std::vector<ScoreRow> scoreMission(shell::RootState& root) {
    const bool won = root.missionResult == "success";
    auto times = [](double count, int32_t weight) { return rt::toInt32(count * weight); };
    root.targetsKilled_score = times(root.targetsKilled, root.targetsKilled_multiplier);
    root.witnessesKilled_score = times(root.witnessesKilled, root.witnessesKilled_multiplier);
    root.accidentsCaused_score = times(root.accidentsCaused, root.accidentsCaused_multiplier);
    // No shot fired leaves 0 / 0: the row shows 0% and scores nothing.
    root.accuracy = root.shotsFired > 0 ? std::min(1.0, static_cast<double>(root.shotsHit) / root.shotsFired) : 0.0;
    // More hits than shots are capped at full accuracy. 3 hits from 4 shots give 0.75, which
    // scores 375 with a multiplier of 500.
    root.accuracy_score = times(root.accuracy, root.accuracy_multiplier);
    root.runningKillBonus_score = times(root.runningKillBonus, root.runningKillBonus_multiplier);
    root.movingKillBonus_score = times(root.movingKillBonus, root.movingKillBonus_multiplier);
    const int32_t hard = won ? root.hardMissionBonus : 0;
    root.hardMissionBonus_score = times(hard, root.hardMissionBonus_multiplier);
    // Whatever its sign: a won contract below 0 health lists no health row but keeps it in the sum.
    root.healthLeftBonus_score = times(root.health, root.healthLeftBonus_multiplier);
    // Added as doubles, because eight int32_t scores could overflow when summed in their own type.
    const double sum = static_cast<double>(root.targetsKilled_score) + root.witnessesKilled_score +
                       root.accidentsCaused_score + root.accuracy_score + root.runningKillBonus_score +
                       root.movingKillBonus_score + root.hardMissionBonus_score + root.healthLeftBonus_score;
    // A contract that was not won totals 0, though its rows still show the scores they earned.
    root.missionScore = won ? rt::toInt32(sum) : 0;

    std::vector<ScoreRow> rows = {
        {"l201", static_cast<double>(root.targetsKilled), root.targetsKilled_score},
        {"l202", static_cast<double>(root.witnessesKilled), root.witnessesKilled_score},
        {"l203", static_cast<double>(root.accidentsCaused), root.accidentsCaused_score},
        {"l204", root.accuracy, root.accuracy_score, true},
        {"l205", static_cast<double>(root.runningKillBonus), root.runningKillBonus_score},
        {"l206", static_cast<double>(root.movingKillBonus), root.movingKillBonus_score},
        {"l207", static_cast<double>(hard), root.hardMissionBonus_score},
    };
    if (root.healthLeftBonus_score > 0)
        rows.push_back({"l208", static_cast<double>(root.health), root.healthLeftBonus_score});
    return rows;
}

std::string scoreLabel(const shell::RootState& root) {
    std::string label = root.missionLabel.value_or("");
    // A negative dealerID turns into a huge index here, so the test for >= 0 has to stay in front
    // of the lookup.
    const auto dealer = static_cast<size_t>(root.dealerID);
    if (root.dealerID >= 0 && root.dealer_levels && dealer < root.dealer_levels->size()) {
        const int32_t level = rt::toInt32((*root.dealer_levels)[dealer].toNumber());
        // Level 1 keeps the plain label: "a" stays "a" at level 1 and becomes "a3" at level 3.
        if (level > 1) label += std::to_string(level);
    }
    return label;
}

std::string amountText(double amount, bool ratio) {
    if (!ratio) return "x" + rt::toText(amount);
    // A ratio that is not finite shows as 0%. The 0.5 below rounds to the nearest whole percent,
    // so 2 hits from 3 shots read "67%".
    const double share = std::clamp(std::isfinite(amount) ? amount : 0.0, 0.0, 1.0);
    return std::to_string(static_cast<int>(std::floor(share * 100 + 0.5))) + "%";
}

// The step is never larger than what is left, so the counter lands exactly on the score. From 1250
// it takes one step of 1000, two of 100, four of 10 and two of 5. Nothing left, or a negative
// rest, gives 0.
int32_t scoreStep(int32_t left) {
    if (left > 1000) return 1000;
    if (left > 100) return 100;
    if (left > 10) return 10;
    if (left >= 5) return 5;
    if (left >= 1) return 1;
    return 0;
}

void calcMissionScore(shell::GameRoot& root, rt::Owner& scope) {
    const std::vector<ScoreRow> rows = scoreMission(root);
    for (size_t i = 0; i < rows.size(); ++i)
        placeScoreType(root, scope, root.getString(rows[i].key), rows[i].amount, rows[i].score, static_cast<int>(i),
                       rows[i].ratio);
    root.saveMissionScore(scoreLabel(root), root.missionScore);
    root.calculateTotalScore(root.missionScore);
}

void placeScoreType(shell::GameRoot& root, rt::Owner& scope, const std::string& title, double amount, int32_t score,
                    int row, bool percentileScore) {
    auto* holder = dynamic_cast<rt::Container*>(root.getChildByName("scoreTypes_holder"));
    std::shared_ptr<rt::Clip> line = rt::Runtime::current().instantiate("mc_scoreType");
    if (!holder || !line) {
        rt::DiagLog::write("placeScoreType: no scoreTypes_holder or mc_scoreType");
        return;
    }
    namespace w = shell::widgets;
    w::setText(root, line.get(), "txt1", title);
    w::setText(root, line.get(), "txt2", amountText(amount, percentileScore));
    w::setText(root, line.get(), "txt3", std::to_string(score));
    line->setAlpha(0);
    line->setX(74);
    // Rows stand 30 pixels apart: row 0 at 197, row 2 at 257.
    line->setY(197 + row * 30);
    holder->addChild(line);
    // A row whose amount is 0 ends at half opacity, which sets it apart from the rows that counted
    // something.
    w::tween(scope, *line, row * 0.1, {{"alpha", amount == 0 ? 0.5 : 1.0}}, rt::Ease::QuintIn);
    // The list is made with the first row and shares ownership of each line with the rest of the
    // stage.
    if (!root.scoreUI_mc_array) root.scoreUI_mc_array = std::make_shared<std::vector<std::shared_ptr<rt::Clip>>>();
    root.scoreUI_mc_array->push_back(line);
}

void scoreCounter_ui(shell::GameRoot& root, rt::Owner& scope) {
    const int32_t step = scoreStep(rt::toInt32(static_cast<double>(root.missionScore) - root.score_ui));
    // No new timer is set here, which ends the chain. With score_ui at 0, a negative missionScore
    // stops it on the first call.
    if (step == 0) return;
    root.score_ui = rt::toInt32(static_cast<double>(root.score_ui) + step);
    shell::widgets::setText(root, dynamic_cast<rt::TextField*>(root.getChildByName("score_txt")), std::to_string(root.score_ui));
    std::weak_ptr<rt::DisplayObject> weak = root.weak_from_this();
    // A plain pointer is enough only because the timer is set on this same scope and must not
    // outlive it.
    rt::Owner* owner = &scope;
    root.uiTimeout = static_cast<uint32_t>(scope.setTimeout(
        [weak, owner] {
            if (auto r = std::static_pointer_cast<shell::GameRoot>(weak.lock())) scoreCounter_ui(*r, *owner);
        },
        10));
}

}  // namespace mission
