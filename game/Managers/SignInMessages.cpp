/*
 * Builds the sentences shown for sign-in and play-time problems, most of them a reason followed by
 * advice on what to do next, with the advice for a minor-protection answer chosen by its code.
 */
#include "Managers/SignInMessages.h"

#include "platform/sdk/MinorProtectionService.h"

namespace SignInMessages {

namespace {

using platform::MinorProtectionService;

constexpr const char* kCheckNetwork = "请检查网络后重新登录。";

const char* AdviceFor(int code) {
    switch (code) {
        case MinorProtectionService::kSwitchAccount:
            return "请重新登录要使用的账号。";
        case MinorProtectionService::kPlayTimeRefused:
            return "请在可以游戏的时段再来。";
        case MinorProtectionService::kPlayTimeUsedUp:
            return "请在下一个可以游戏的时段再来。";
        // Codes without advice of their own are treated as a connection problem.
        default:
            return kCheckNetwork;
    }
}

std::string Code(int code) {
    return "（错误码 " + std::to_string(code) + "）";
}

}  // namespace

// The code is shown only when the service gave no text; the full stop is added here, between
// reason and advice.
std::string Refusal(int code, const std::string& extra) {
    const std::string why = extra.empty() ? "防沉迷验证未通过" + Code(code) : extra;
    return why + "。" + AdviceFor(code);
}

// `why` must end its own sentence, as NoPlayTimeLeft does, because nothing is put between the two
// parts.
std::string PlayStops(const std::string& why) {
    return why + "游戏进度会自动保存，稍后返回开始界面。";
}

std::string NoPlayTimeLeft() {
    return std::string("剩余游戏时间已用完。") + AdviceFor(MinorProtectionService::kPlayTimeUsedUp);
}

std::string LoginCancelled() {
    return "登录已取消。需要进入游戏时，请点击“登录”。";
}

std::string SilentSignInFailed(int code) {
    return "自动登录失败" + Code(code) + "。请点击“登录”重新登录。";
}

std::string LoginFailed(int code) {
    return "登录失败" + Code(code) + "。" + kCheckNetwork;
}

std::string LoginBroken() {
    return "登录失败。请重新登录。";
}

std::string AccountNoAnswer() {
    return std::string("登录服务没有回应。") + kCheckNetwork;
}

std::string CheckNoAnswer() {
    return std::string("防沉迷验证没有回应。") + kCheckNetwork;
}

}  // namespace SignInMessages
