/*
 * Sets up a chart of two items on a scripted device and lets a test decide what the agent answers
 * to each poll. The constructor fills the chart's model and registers the chart together with the
 * expression that its second item draws on. Play() installs the answers, Pane() runs the chart,
 * and WaitForRows() reads back what the chart made of them. Polls made before Play() do not see
 * its readings, so it belongs before the first Pane().
 */
#pragma once

#include "devicewindow/requests/ChartPane.h"
#include "support/ScriptedDevice.h"

#include <platform/mibmodel/ExprNode.h>
#include <zusnmp/SnmpChart.h>

/// A chart "Traffic" that is polled every second, of a device on which a second passes with each request.
class RunningChart : public ScriptedDeviceTest {
protected:
    /// What the device says to one request.
    struct Reading {
        quint32 uptime;
        quint32 octets;
        int load;
    };

    static constexpr auto Path = "Charts/Traffic";
    static constexpr auto OctetsOid = "1.3.9.2.1.1";

    RunningChart()
    {
        model->m_nPollInterval = 1;
        AddItem("Load", ChartItemKind::MibObject, "load");
        // `i=2` selects the instance that Play() answers as OctetsOid + ".2", so the two have to
        // change together.
        AddItem("Bits", ChartItemKind::Expression, "Bits").m_IndexValues = {"ii=9", "i=2"};
        AddRequest(charts, ItemKind::Chart, "Traffic", {ScalarObject("load", "1.3.9.1")}, model);
        // In postfix order: the rate of `octets` times 8. BusyReadings() adds 1000 octets in each
        // second, which makes 8000.
        AddExpression("Bits", "octets[i] 8 * ");
    }

    CChItPr& AddItem(const QString& label, ChartItemKind kind, const QString& source)
    {
        // ItemCount() is read before the item joins the list, so the first gets 9 and the second
        // 10. The list holds pointers, so the returned reference survives later additions.
        CChItPr& item = *model->m_Items.emplace_back(
            std::make_unique<CChItPr>(label, model->ItemCount() + 9, 0, CChItPr::SolidFill));
        item.m_nKind = kind;
        item.m_strSource = source;
        return item;
    }

    void AddExpression(const QString& name, const QString& postfix)
    {
        auto expression = std::make_shared<CExprNode>();
        expression->m_postfix = postfix;
        AddRequest(expressions, ItemKind::Expression, name,
                   {AsRate(ColumnObject("octets", OctetsOid, MibType::Counter))}, expression);
    }

    /// Answers one request with each reading, and stays silent for one that is missing and after the last.
    void Play(std::vector<std::optional<Reading>> readings)
    {
        // The position lives in the closure. A missing reading uses up its turn, while past the
        // end `next` stays put and every further request goes unanswered.
        agent.Intercept([readings = std::move(readings), next = size_t(0)](SNMP_PACKET& reply) mutable {
            const std::optional<Reading> reading = next < readings.size() ? readings[next++] : std::nullopt;
            if (!reading)
                return false;
            const std::map<QString, AsnAny> values{{"1.3.6.1.2.1.1.3.0", AsnAny::TimeTicks(reading->uptime)},
                                                   {OctetsOid + QString(".2"), AsnAny::Counter32(reading->octets)},
                                                   {"1.3.9.1.0", AsnAny::Integer(reading->load)}};
            // A binding whose OID is not among the three keeps the value it came with.
            for (SnmpVarBind& binding : reply.bindings) {
                if (const auto value = values.find(CSnmp::OidToString(binding.name)); value != values.end())
                    binding.value = value->second;
            }
            return true;
        });
    }

    /// A second and 1000 octets apart, under a load of 9.
    static std::vector<std::optional<Reading>> BusyReadings(quint32 count)
    {
        std::vector<std::optional<Reading>> readings;
        // Uptime counts hundredths of a second, so a step of 100 is one second: 100000, 100100,
        // 100200.
        for (quint32 poll = 0; poll < count; ++poll)
            readings.push_back(Reading{100000 + 100 * poll, 1000 * poll, 9});
        return readings;
    }

    ChartPane& Pane(const QString& name = "Lab") { return *RunRequest(Path, name).GetChartPane(); }

    /// The values of each row, once the chart has that many.
    QList<QList<double>> WaitForRows(int count)
    {
        const CSnmpChart& chart = Pane().Chart();
        // A timeout fails the test but does not stop it, so fewer than `count` rows may come back;
        // there may also be more.
        EXPECT_TRUE(WaitUntil([&] { return chart.RowCount() >= count; }));
        QList<QList<double>> rows(chart.RowCount());
        for (int row = 0; row < chart.RowCount(); ++row) {
            for (int item = 0; item < chart.ItemCount(); ++item)
                rows[row] << chart.Value(row, item);
        }
        return rows;
    }

    const std::shared_ptr<CChartProperties> model = std::make_shared<CChartProperties>();
};
