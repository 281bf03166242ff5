target_sources(varno_platform PRIVATE
    commdlg/ChooserCommand.cpp
    commdlg/ChooserProcess.cpp
    commdlg/FileDialogApi.cpp
    commdlg/FileRequest.cpp
    commdlg/FileResult.cpp
    commdlg/PathDialog.cpp
)
