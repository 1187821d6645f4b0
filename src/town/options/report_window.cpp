/*
 * Runs the problem report from opening to reply. A press on the send button goes through sousin(),
 * which raises the busy overlay and waits, then sousin2(), which posts the form with or without an
 * archive, and ends in receive(), which shows the result and takes the overlay down. The typed
 * text is handed along as a copy, since the field is cleared as soon as the press is handled.
 */
#include "town/options/report_window.h"

#include "data/localize.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/storage/files.h"
#include "engine/ui/text_field.h"
#include "online/addresses.h"
#include "shell/audio/sound_effects.h"
#include "shell/loop/timers.h"
#include "shell/util/colors.h"
#include "shell/widgets/button_look.h"
#include "shell/widgets/text_label.h"
#include "shell/windows/pop_windows.h"
#include "town/options/report_contents.h"

namespace {

// In UTF-16 units.
constexpr std::size_t kShortestReport = 2;
// Eight units or fewer are posted as text alone.
constexpr std::size_t kShortestWithArchive = 9;

constexpr float kAboveKeyboard = 250;

// A code point above 0xFFFF takes a surrogate pair and counts as two, so a single emoji such as
// U+1F600 already reaches kShortestReport.
std::size_t utf16Length(std::string_view text) {
    constexpr char32_t kLastSingleUnit = 0xFFFF;
    std::size_t units = 0;
    for (std::size_t offset = 0; offset < text.size();)
        units += engine::nextCodePoint(text, offset) > kLastSingleUnit ? 2U : 1U;
    return units;
}

} // namespace

void Option_HuguaiHoukokuWindow::Open() {
    sousinButtonW->buttonTextGTX->setText(L::Button("決定"));
    LabelGTXW_setumei->setText(L::Main("不具合があれば"));
    _input->setText("");
    ButtonFuncCommonMana::OnTuchButton(*sousinButtonW);
    OpenBase([this] { BUTTON_Close(); });
    // Undoes the lift that OnValueChanged() gave the window during an earlier opening.
    windowRTF->setAnchoredPosition({0, 0});
}

void Option_HuguaiHoukokuWindow::OnValueChanged() {
    windowRTF->setAnchoredPosition({0, kAboveKeyboard});
}

// The text must be passed on before the field is cleared. The button stays disabled until Open()
// enables it again.
void Option_HuguaiHoukokuWindow::BUTTON_Sousin() {
    sousin(_input->text());
    _input->setText("");
    ButtonFuncCommonMana::NoTuchButton(*sousinButtonW, QVRColor::c070707);
}

void Option_HuguaiHoukokuWindow::BUTTON_Close() {
    AudioMana_Sound::Sound_System_Click(false);
    node().setActive(false);
}

// Too short a text returns before the overlay goes up, because only receive() takes it down. The
// lambda captures the string by value, as the reference would not last through the delay of 2 to
// 2.5 seconds.
void Option_HuguaiHoukokuWindow::sousin(const std::string& inputStr) {
    if (utf16Length(inputStr) < kShortestReport) return;
    PopWindowMana::SousaHunouOpen(false);
    VyoUpdate::DelayFunc(*this, engine::cosmeticRandom().range(2.0f, 2.5f),
                         [this, inputStr] { sousin2(inputStr); });
}

void Option_HuguaiHoukokuWindow::sousin2(const std::string& inputStr) {
    const std::string& folder = engine::device::dataFolder();
    const std::string filePass = folder + "/aaa.zip";
    const auto onReply = [this](const WWWMana::Dict* reply) { receive(reply); };
    WWWMana::Dict fields = problem_report::fields(inputStr);

    if (utf16Length(inputStr) < kShortestWithArchive ||
        !problem_report::compressDir_SizeLimit(folder, filePass))
        return WWWMana::POST(*this, onReply, QVRURL::url_SendMail(), fields, WWWMana::BomMode::FirstKey);

    fields["zip1"] = "efrb";
    WWWMana::POST(*this, onReply, QVRURL::url_SendMail(), fields, filePass, "zip5");
    // The post has its own copy by now, so quitting before the reply leaves nothing behind.
    engine::log::guarded([&filePass] { engine::storage::removeFile(filePass); });
}

// A null reply means that sending failed: the window then stays open beneath the error message.
// The overlay is closed in both cases.
void Option_HuguaiHoukokuWindow::receive(const WWWMana::Dict* reply) {
    if (reply) node().setActive(false);
    PopWindowMana::StartCommonTitleMesageTap("", L::Main(reply ? "報告あり" : "送信エラ"));
    PopWindowMana::SousaHunouClose(true);
}
