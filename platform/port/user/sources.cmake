target_sources(varno_platform PRIVATE
    user/ButtonControl.cpp
    user/Classes.cpp
    user/Cursors.cpp
    user/DefWindowProc.cpp
    user/DialogTemplate.cpp
    user/Dialogs.cpp
    user/Input.cpp
    user/MessageBox.cpp
    user/MessageQueue.cpp
    user/Metrics.cpp
    user/Painting.cpp
    user/Rects.cpp
    user/StaticControl.cpp
    user/WindowManager.cpp
    user/Windows.cpp
)
