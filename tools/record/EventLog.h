// events.jsonl: one JSON object per line, each stamped with the tick and the clock.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class EventLog {
public:
    explicit EventLog(const std::string& path);
    ~EventLog();
    bool IsOpen() const { return m_file != nullptr; }

    // The tick and clock that the next events are stamped with.
    void SetTime(long tick, uint32_t ms) {
        m_tick = tick;
        m_ms = ms;
    }
    void Scene(int scene);
    void Load(const std::string& type, int id);
    void Play(int clip, bool loop);
    void Stop();
    // Puts what was logged so far in the file.
    void Flush();

private:
    void Write(const std::string& body);

    FILE* m_file = nullptr;
    long m_tick = 0;
    uint32_t m_ms = 0;
};
