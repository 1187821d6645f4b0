/*
 * Turns each row of the enemy table into one Param, asking a TableReader for cells by heading and
 * converting each to its field's type. A malformed cell throws out of load, so a caller gets the
 * whole table or nothing.
 */
#include "data/tables/enemy_table.h"

#include "data/tables/table_reader.h"

DO_Excel_Enemy DO_Excel_Enemy::load(const TableSource& source) {
    // A heading outside this list, other than Note, throws before any row is read. A column that
    // is read below has to stand here too.
    TableReader row(source, {"Name",  "SP",    "Col",      "HP",       "ATK",    "MT",       "SPEED",
                             "NK",    "SCALE", "AT",       "USE",      "ER_MAP", "ER_Times", "ER_Max",
                             "ER_LV", "ER_H",  "ER_MinLV", "ER_MaxLV", "ER_FA",  "ER_G"});
    DO_Excel_Enemy table;
    while (row.next()) {
        // Rows keep their file order, so inserting one in the middle shifts the ids after it.
        table.param.push_back({
            .Name = row.key("Name").word(),
            .HP = row["HP"].integer(),
            .ATK = row["ATK"].integer(),
            .MT = row["MT"].integer(),
            .SPEED = row["SPEED"].integer(),
            .NK = row["NK"].number(),
            .SCALE = row["SCALE"].number(1),
            .AT = row["AT"].integer(),
            .USE = row["USE"].integer(),
            .ER_MAP = row["ER_MAP"].words(),
            .ER_Times = row["ER_Times"].number(1),
            .ER_Max = row["ER_Max"].integer(),
            .ER_LV = row["ER_LV"].integer(),
            .ER_H = row["ER_H"].integer(),
            .ER_MinLV = row["ER_MinLV"].integer(),
            .ER_MaxLV = row["ER_MaxLV"].integer(),
            .ER_FA = row["ER_FA"].integer(),
            .ER_G = row["ER_G"].integer(),
            .SP = row["SP"].word(),
            .Col = row["Col"].color(),
        });
    }
    return table;
}
