@NightWatch 54 keeper=teo

- bg=lamp_room music=HEARTH: On watch, Teo was a different person. He trimmed the wick and wound the drive, and nothing caught fire that wasn't meant to. | 值夜时的泰奥像换了个人。剪灯芯，上发条，不该着火的东西一样也没着。
teo: Eight o'clock. Low cloud, no ships. {0}, can you keep a secret from a woman with a ledger? | 八点。云低，没船。{0}，你能对一位拿总账的女士保密吗？
-: He slid back a small brass shutter on the landward side. A spare slice of the beam went up and lay on the clouds over Marram. | 他拉开朝陆地一侧的小铜窗。一片多余的光斜斜升起，铺在沙芦镇上空的云上。
- pic=cha_4_NightWatch music=CAPER: He put his hands into it. A rabbit half a mile high looked round, and washed its ears. | 他把手伸进光里。一只半里高的兔子四下望了望，洗起了耳朵。
teo: Every cloudy Thursday. Last week the rabbit was swallowed by a goose. Tonight we learn that it was the goose's plan all along. | 每个阴天的星期四都演。上回兔子被鹅吞了。今晚我们将得知，这一切都是鹅的阴谋。
me: Who's it for? | 演给谁看？
teo: Oh, nobody. Anybody. Some kid whose dad's busy. | 哦，不给谁。谁都行。给哪个爸爸很忙的小孩吧。
teo pic=off evade: Three years I've been doing it. I never ask in the village. If you don't ask, it could be everyone. | 演了三年了。我从不去镇上打听。只要不问，就可能人人都在看。
* teo+15: Take the telescope and look for him. | 拿起望远镜，替他看一眼。
  teo pain: Don't. No, do. If it's nobody, say it's fog. | 别。不，看吧。要是没人，你就说起雾了。
* teo+5: Offer to play the goose. | 提出由我来演鹅。
  -: My goose looked like a broken umbrella. It left his hands free, though, and after a while he picked up the telescope. | 我的鹅像把破伞。不过这样他就腾出了手，过了一会儿，他拿起了望远镜。
  teo pain: I can't. You look. If it's nobody, say it's fog. | 我不行。你来看。要是没人，你就说起雾了。
- music=GLIMMER: I found the quay, the bakery, the roofs. Every upstairs window was dark. | 我找到了码头、面包房、一片屋顶。楼上的窗户全是黑的。
-: Then I understood why. They had put the lamps out to see better. There were faces at every pane. | 接着我明白了原因。他们熄了灯，好看得更清楚。每一扇窗后都有脸。
me: It isn't fog, Teo. Mrs Dunlin is on her roof, in a chair. | 没起雾，泰奥。邓林太太在她家屋顶上，还搬了把椅子。
teo surprise shock: She's seventy-eight! | 她都七十八了！
-: On the wall of the net store, by the light of one candle, someone very small was making a rabbit back. | 渔网仓库的墙上，借着一支蜡烛，有个很小的人正比着一只兔子回应。
-: Teo looked for a long time. Then he wiped his goggles, which he had not been wearing. | 泰奥看了很久。然后他擦了擦护目镜，虽然他根本没戴。
teo smile reward=9110: Well, now I'll have to work out an ending. No. No, I won't. Bring on the second goose. | 这下我得想个结局了。不。不想了。有请第二只鹅。
