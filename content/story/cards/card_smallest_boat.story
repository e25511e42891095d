@Card 43021

- bg=boathouse music=HEARTH: For three weeks Bram had been shut in the boathouse of an evening. I expected a dinghy, at least. | 三个星期以来，布拉姆每晚都关在船屋里。我以为起码是条小艇。
-: It was four inches long. It had eleven planks a side, and each plank was riveted. | 它只有四寸长。每侧十一块船板，每块都铆了钉。
bram: For Wren. At the net store. Asked for a boat. | 给小鹪的。渔网仓库家的。她说想要条船。
me: When? | 什么时候说的？
bram evade: She was five. Eight now. | 那时她五岁。现在八岁了。
-: On the shelf behind him stood a row of them, fourteen or fifteen, each more perfect than the last. | 他身后的架子上摆着一排，十四五条，一条比一条完美。
bram sad: That one ships water. That one's slow to right. Can't give a child a boat that might go down. | 那条进水。那条翻了回正太慢。不能给孩子一条可能会沉的船。
*: Any boat might, Bram. | 哪条船都可能沉，布拉姆。
  bram pain: Know that. Know it better than most. | 知道。比谁都知道。
  me: And you know what boats are like when they stay in the shed. | 那你也知道，一直待在棚里的船是什么样。
*: If it does, where will it wash up? | 就算沉了，它会漂到哪儿？
  bram surprise: Here. | 这儿。
  me: And I'll give it a number, and you'll give it back. | 那我给它编个号，你再还给她。
- fade bg=shore music=GLIMMER sound=Wave: We sent for her on Sunday. She looked at the boat for a long time, and then put it straight into the biggest wave she could find. | 星期天我们把她叫了来。她盯着小船看了很久，然后径直把它放进了她能找到的最大的浪里。
bram shout shock: Not that one! | 别挑那道！
-: It went under. Bram's hand closed on my shoulder like a mooring. I counted four. | 船被浪吞了。布拉姆的手像缆桩一样攥住我的肩。我数到了四。
- sound=Chime: It came up streaming, shook itself, and put its nose to the next. Wren screamed with joy. | 它淌着水冒了出来，抖了抖，又把船头对准了下一道浪。小鹪高兴得尖叫。
bram closed: Went down. Came up. | 沉了。又上来了。
bram smile: How many children in Marram, {0}? About fifteen? | 沙芦镇有多少孩子，{0}？十五个上下？
