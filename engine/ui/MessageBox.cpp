#include "engine/ui/MessageBox.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MessageBoxLayer.h"

namespace engine {

namespace {

struct MessageBoxState {
    std::deque<MessageBox::Record> waiting;
    std::deque<MessageBox::Record> record;
    RefPtr<MessageBoxLayer> onScreen;
};

MessageBoxState& state() {
    // Never destroyed: the box on screen is also held by the director, which outlives statics.
    static auto* s = new MessageBoxState();
    return *s;
}

void closed(MessageBoxLayer* layer);

void presentNext() {
    MessageBoxState& s = state();
    if (s.onScreen || s.waiting.empty()) return;
    MessageBox::Record next = std::move(s.waiting.front());
    s.waiting.pop_front();
    auto layer = MessageBoxLayer::create(next.title, next.text, [] { MessageBox::dismiss(); });
    MessageBoxLayer* raw = layer.get();
    layer->setOnClosed([raw] { closed(raw); });
    s.onScreen = layer;
    Director* director = Director::getInstance();
    director->addOverlay(layer);
    // A finger already down (aiming a throw, say) must not finish its gesture under the box.
    director->getTouchDispatcher()->cancelAllTouches();
}

// However the box left the screen, it counts as answered.
void closed(MessageBoxLayer* layer) {
    MessageBoxState& s = state();
    if (s.onScreen.get() != layer) return;
    s.onScreen = nullptr;
    presentNext();
}

}  // namespace

void MessageBox::show(const std::string& title, const std::string& text) {
    MessageBoxState& s = state();
    if (s.waiting.size() >= kQueueLimit) {
        ENGINE_LOG_WARN("Message box dropped, %zu already waiting: %s: %s", s.waiting.size(),
                        title.c_str(), text.c_str());
        return;
    }
    ENGINE_LOG_INFO("Message box: %s: %s", title.c_str(), text.c_str());
    s.record.push_back({title, text});
    if (s.record.size() > kRecordLimit) s.record.pop_front();
    s.waiting.push_back({title, text});
    presentNext();
}

bool MessageBox::isShowing() {
    return state().onScreen != nullptr;
}

MessageBox::Record MessageBox::current() {
    const auto& box = state().onScreen;
    if (!box) return {};
    return {box->getTitle(), box->getText()};
}

Vec2 MessageBox::okButtonCenter() {
    const auto& box = state().onScreen;
    if (!box) return {};
    MenuItem* ok = box->getOkButton();
    const Size size = ok->getContentSize();
    return ok->convertToWorldSpace({size.width / 2, size.height / 2});
}

size_t MessageBox::waitingCount() {
    return state().waiting.size();
}

void MessageBox::dismiss() {
    MessageBoxState& s = state();
    if (!s.onScreen) return;
    // Leaving the screen reports back through closed(), which brings up the next box.
    Director::getInstance()->removeOverlay(s.onScreen);
}

const std::deque<MessageBox::Record>& MessageBox::shown() {
    return state().record;
}

void MessageBox::reset() {
    MessageBoxState& s = state();
    s.waiting.clear();
    s.record.clear();
    dismiss();
}

}  // namespace engine
