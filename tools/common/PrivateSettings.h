// A settings store of the process's own, in a fresh temporary folder, so that one run can
// choose "Use Sound" without reading or changing the choice the user stored with the
// saver's settings dialog.
#pragma once

#include <string>

class PrivateSettings {
public:
    PrivateSettings() = default;
    ~PrivateSettings();
    PrivateSettings(const PrivateSettings&) = delete;
    PrivateSettings& operator=(const PrivateSettings&) = delete;

    // Points the per-user settings store at a new temporary folder and writes "Use Sound"
    // there through the application's profile, under the saver's maker key. False when the
    // folder cannot be made or the value not written.
    bool UseSound(bool sound);

    // Removes the folder and points the store back at the user's own (also done on
    // destruction).
    void Remove();

    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};
