/*
 * Appends one JSON object per line to a file opened at construction; each event method builds its
 * fields, and Write puts the tick and milliseconds last given to SetTime in front of them. If the
 * file did not open, writes and flushes do nothing.
 */
#include "EventLog.h"

EventLog::EventLog(const std::string& path) : m_file(std::fopen(path.c_str(), "w")) {}

EventLog::~EventLog() {
    if (m_file)
        std::fclose(m_file);
}

void EventLog::Write(const std::string& body) {
    if (m_file)
        std::fprintf(m_file, "{\"tick\":%ld,\"ms\":%u,%s}\n", m_tick, m_ms, body.c_str());
}

void EventLog::Scene(int scene) {
    Write("\"event\":\"scene\",\"scene\":" + std::to_string(scene));
}

// Resource types are the program's own short names ("DIB", "WAVE"); they need no escaping
// beyond what the check below refuses.
void EventLog::Load(const std::string& type, int id) {
    std::string safe;
    // Quotes, backslashes and control bytes become '?', so the type stays inside its JSON string.
    for (char c : type)
        safe.push_back((c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) ? '?' : c);
    Write("\"event\":\"load\",\"type\":\"" + safe + "\",\"id\":" + std::to_string(id));
}

void EventLog::Play(int clip, bool loop) {
    Write("\"event\":\"play\",\"clip\":" + std::to_string(clip) + ",\"loop\":" + (loop ? "true" : "false"));
}

void EventLog::Stop() {
    Write("\"event\":\"stop\"");
}

void EventLog::Flush() {
    if (m_file)
        std::fflush(m_file);
}
