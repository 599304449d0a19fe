# The layer check must refuse each kind of wrong include in a small tree and let the right
# ones pass: a check that passes everything would hide every mistake.
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(rc EQUAL 0)
  message(FATAL_ERROR "The layer check passed a tree with wrong includes:\n${out}")
endif()
set(expected
  "core/Up.h: includes \"shell/MDI.h\" from shell, a layer above core"
  "masters/Cross.cpp: includes \"vouchers/Voucher.h\" from the area vouchers"
  "common/Bare.cpp: includes \"Session.h\", which names no folder"
  "database/Widget.cpp: includes <QWidget>"
  "stray/File.h: lies in no layer")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "The layer check did not report: ${line}\nIt said:\n${out}")
  endif()
endforeach()
foreach(fine "masters/Fine.cpp" "ui/shell/View.cpp" "shell/MDI.cpp" "platform/Db.h\" from")
  string(FIND "${out}" "${fine}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "The layer check refused a right include (${fine}):\n${out}")
  endif()
endforeach()
