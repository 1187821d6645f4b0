/*
 * Builds the report window: a frame with a close button, an explanation label, a text field and a
 * send button. The component receives plain pointers to these widgets, which its Open() and
 * handlers use without null checks, so all of them must be set before the window is first opened.
 */
#include "engine/ui/text_field.h"
#include "shell/widgets/kit.h"
#include "town/options/report_window.h"

using namespace kit;

namespace {

// The field's character limit, so it also bounds the text that reaches the message.
constexpr std::size_t kLongestReport = 1000;

engine::TextField& textField(Node& parent, const Box& box) {
    Image& ground = panel(parent, box);
    ground.touchable = true;
    ground.node().setName("ReportText");
    auto& field = ground.node().add<engine::TextField>();
    field.characterLimit = kLongestReport;
    field.label().style.fontSize = kBody.size;
    field.label().color = kCream;
    return field;
}

} // namespace

Option_HuguaiHoukokuWindow& buildProblemReport(Node& layer) {
    const Window frame = window(layer, "Report", {780, 574}, buttonText("不具合報告"));
    auto& report = frame.attach<Option_HuguaiHoukokuWindow>();
    frame.close.onClick = [&report] { report.BUTTON_Close(); };

    Stack rows;
    report.LabelGTXW_setumei = &label(frame.content, rows.next(170), kBody);
    report._input = &textField(frame.content, rows.next(92));
    report._input->onValueChanged = [&report](const std::string&) { report.OnValueChanged(); };

    report.sousinButtonW = &button(frame.content, "Send", footer(), Tone::Gold);
    report.sousinButtonW->onClick = [&report] { report.BUTTON_Sousin(); };
    return report;
}
