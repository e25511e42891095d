@NightWatch 53 keeper=bram

- bg=gallery music=UNDERTOW sound=Wind: Bram stood his watch outside, facing the one part of the sea where the chart shows teeth. | 布拉姆守夜是站在外面的，面朝海图上画着獠牙的那片海。
bram: Crab boat's out. The Marigold. Should've been in at ten. | 有条捕蟹船没回。金盏花号。十点就该进港。
me: Should we ring the bell? | 要敲钟吗？
bram: Not yet. Skipper's slow. Not stupid. | 还不用。船长是慢，不是笨。
-: It began to snow. He had a spirit stove between his boots, and a pan of milk, and he stirred it without looking down. | 下起雪来了。他两脚之间放着酒精炉和一锅牛奶，他头也不低地搅着。
-: Three mugs stood on the rail. There were two of us. | 栏杆上摆着三只杯子。我们只有两个人。
bram evade: One's for whoever's out. Daft. They can't reach it. | 一杯给还在海上的人。傻气。他们又够不着。
bram sad: Used to go and fetch them. Now I keep it hot. | 从前我去接他们。现在我只管温着。
* bram+15: Say nothing. Take a turn stirring. | 什么也不说，接过勺子搅。
  -: He gave up the spoon. It left him both hands for the rail, and both eyes for the sea. An hour went by, in good company. | 他交出了勺子。这样他就能双手扶着栏杆，两眼望着海。一个钟头过去了，谁也不孤单。
* bram+5: Tell him they're sure to be all right. | 告诉他，他们一定没事。
  bram: Don't know that. Kind, though. | 说不准。不过，心领了。
-: At ten past two, a spark. It vanished, and came again, on the right side of the rocks. | 两点十分，一点火星。它灭了，又亮了，在礁石安全的那一侧。
bram surprise !: There. There she is. | 那儿。回来了。
- music=GLIMMER sound=Bell: As the Marigold passed beneath us she rang her bell twice, and someone on deck lifted an arm, as if holding a cup. | 金盏花号从我们脚下驶过时敲了两下钟，甲板上有人抬起胳膊，像举着一只杯子。
me: They know about the mug. | 他们知道杯子的事。
bram evade: Can see the stove from out there. Say they steer by it. Great lamp over my head, and they steer by that. | 海上看得见这炉子。说是照着它开。我头顶那么大一盏灯，他们偏照着这个。
- pic=cha_3_NightWatch: He poured, and turned, and held it out through the falling snow. It was the third mug. | 他倒好可可，转过身，隔着飘落的雪递过来。是第三只杯子。
me: That's for whoever's out. | 这是给还在外头的人的。
bram: Aye. Six years, wasn't it? | 对。六年了，是吧？
bram reward=9110: Drink. You're in. | 喝吧。你进港了。
