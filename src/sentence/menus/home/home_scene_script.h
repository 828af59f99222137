// The game's own home screen: a title, and a drawer of verses that is pulled up over it. The drawer and its
// two handles are measured in the drawer's units, in an area of their own.
#pragma once

#include <vector>

#include "platform/core/process_state.h"
#include "sentence/menus/home/drag_handle.h"
#include "sentence/rules/progress.h"

namespace hm::sentence {

class HomeSceneScript : public Behaviour {
public:
    static inline Ref<HomeSceneScript>& Instance = processState<Ref<HomeSceneScript>>();
    static inline bool& backFromGamePlay = processState<bool>(false);  // the drawer starts open
    static inline bool& verseBGSet = processState<bool>(false);
    static inline std::vector<int>& verseBgNumbers = processState<std::vector<int>>();
    static inline float& InitialSlideUpYPosition = processState<float>(0.f);

    static constexpr int TotalLevels = kPathLength;
    static constexpr int totalVerseBg = 25;
    static constexpr float kClosedHeight = 750;  // what shows of the closed drawer
    static constexpr float kOpenY = -200, kDownHandleY = -100;

    Ref<DragHandle> slideUp, slideDown;
    Ref<Node> categoryScreen;  // the drawer; child 0 is its scroll view
    Ref<Node> drawerCover;     // takes the presses on the closed drawer
    Ref<Node> title, settingsBtn, MoreAppsCanvas;
    Ref<Node> pathScreen;

    float differenceInY = 0;  // from the drawer's middle to the up handle
    bool onMouseDown = false;
    Vec3 startPos{0};
    bool isMoveUp = true;  // the last step of the drag led away from where the drawer stood

    void SlideUpBeginDrag();
    void SlideUpEndDrag();
    void SlideUpClick();
    void SlideDownBeginDrag();
    void SlideDownEndDrag();
    void SlideDownClick();

    // Closes whatever is uppermost, or else leaves for the category list.
    void goBack();

    void onCreate() override;
    void onStart() override;
    void onScreenResized() override;

private:
    float areaHeight() const { return categoryScreen->size().y; }

    // Where the closed drawer rests.
    Vec2 categoryScreenOrigPos() const { return {0, kClosedHeight - areaHeight()}; }

    // The title and the cross-promotion's icons, which make way for the drawer.
    std::vector<Node*> ornaments() const;

    void follow(DragHandle& handle, float direction, float drawerBelow);
    void release(bool open);
    void settle(bool open);

    bool open_ = false;
};

}  // namespace hm::sentence
