#include "FakePlatform.h"

namespace rv::test {

void FakePlatform::yield() {
    ++yields;
    auto it = yieldEvents_.find(yields);
    if (it == yieldEvents_.end()) return;
    auto events = std::move(it->second);
    yieldEvents_.erase(it);
    for (auto& event : events) event();
}

void FakePlatform::atYield(int yieldNumber, std::function<void()> event) {
    yieldEvents_[yields + yieldNumber].push_back(std::move(event));
}

MessageAnswer FakePlatform::messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                       MessageIcon icon) {
    messages.push_back({text, title, buttons, icon});
    if (messageAnswers.empty()) return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::Cancel;
    const MessageAnswer answer = messageAnswers.front();
    messageAnswers.pop_front();
    return answer;
}

QString FakePlatform::openFileName(const FileDialogRequest& request) {
    openRequests.push_back(request);
    if (openAnswers.empty()) return {};
    QString answer = openAnswers.front();
    openAnswers.pop_front();
    return answer;
}

QString FakePlatform::saveFileName(const FileDialogRequest& request) {
    saveRequests.push_back(request);
    if (saveAnswers.empty()) return {};
    QString answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

QString FakePlatform::readUserRegistryValue(const QString& key, const QString& name) const {
    auto it = registry.find({key, name});
    return it == registry.end() ? QString() : it->second;
}

bool FakePlatform::runTool(const QString& name, const QStringList& arguments) {
    if (!installedTools.contains(name)) return false;
    toolRuns.emplace_back(name, arguments);
    return true;
}

}  // namespace rv::test
