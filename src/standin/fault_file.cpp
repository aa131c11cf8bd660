#include "standin/fault_file.h"

#include "engine/base/error.h"
#include "standin/stand_in.h"

#include <nlohmann/json.hpp>

namespace tillside {

void PlanFaults(StandIn& standIn, std::string_view json) {
    struct Planned {
        std::string Route;
        int Status = 0;
        int Times = 1;
    };
    std::vector<Planned> faults;
    // Clearing comes before parsing, so the old faults are gone even when the text is malformed.
    standIn.ClearFaults();
    try {
        for (const nlohmann::ordered_json& entry : nlohmann::ordered_json::parse(json)) {
            Planned planned{entry.at("route").get<std::string>(), entry.at("status").get<int>(),
                            entry.value("times", 1)};
            if (planned.Status < 100 || planned.Status > 599 || planned.Times < 1)
                throw Error("A planned fault needs a status of 100 to 599 and at least one time: {}", entry.dump());
            faults.push_back(std::move(planned));
        }
    } catch (const nlohmann::ordered_json::exception& failure) {
        throw Error("The planned faults are malformed: {}", failure.what());
    }
    for (Planned& planned : faults)
        standIn.Fail(std::move(planned.Route), Fault::Status(planned.Status), planned.Times);
}

} // namespace tillside
