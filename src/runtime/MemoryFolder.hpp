#pragma once

#include "engine/Folder.hpp"

#include <map>
#include <set>

namespace vellmoor {

/// A folder in memory, for tests and tools, that can be made to fail or die at any step.
class MemoryFolder final : public Folder {
public:
    enum class Fault {
        failure,  ///< One step fails, as on a disk that is full for a moment.
        death,    ///< That step and every later one fail, which leaves the files as a killed process would.
        readOnly, ///< That change and every later one fail, but the files can still be read.
    };

    /// Lets `steps` more operations succeed before the fault. A write that is hit leaves half its content.
    void injectFault(Fault fault, int steps);
    bool faultHasStruck() const { return stepsLeft && *stepsLeft < 0; }
    void clearFault() { stepsLeft.reset(); }

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, std::string_view content) override;
    void rename(const std::string& from, const std::string& to) override;
    void remove(const std::string& name) override;
    void flush() override;
    std::string location() const override { return "memory"; }

    std::map<std::string, std::string> files;
    std::set<std::string> unreadable;

private:
    void step(const std::string& name, bool changes = true);

    Fault fault = Fault::failure;
    std::optional<int> stepsLeft;
};

} // namespace vellmoor
