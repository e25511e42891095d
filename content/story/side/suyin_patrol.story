@Patrol 45 keeper=suyin

- bg=shore_fog music=UNDERTOW sound=Wave: Suyin chose a morning when the fog was so thick that it was practically night. She said it was a fair compromise. | 素音挑了个浓雾的早晨，浓得跟夜里差不多。她说这是个公道的折中。
suyin sleepy: We won't see anything. It saves so much looking. | 我们什么都不会看见。省得东张西望了。
-: We walked a long way out. When I turned round, the lighthouse had been rubbed off, and so had our footprints. | 我们往外走了很远。我回头时，灯塔已经被擦掉了，我们的脚印也是。
- sound=Bell: Somewhere, Bram began ringing the tide bell. | 不知什么地方，布拉姆敲起了涨潮钟。
suyin: That means twenty minutes. I can hear it nicely. I just can't tell where it is. That takes two ears. | 这是说还有二十分钟。我听得很清楚，只是不知道它在哪边。那得要两只耳朵。
me: And I can't tell it from the echoes. There are three bells out here. | 可我分不清哪个是回声。这儿有三口钟在响。
suyin smile: Oh, good. Between us we're one whole person. | 那正好。咱俩加起来是一个完整的人。
- pic=cha_5_Patrol: She stooped, and came up with a shell as big as a loaf, and put it to her good ear. | 她弯下腰，捧起一只面包那么大的海螺，贴在那只好耳朵上。
suyin: People think it's the sea in here. It's only whatever is around you, with the lies taken out. | 人们以为里面是海。其实只是你周围的声音，去掉了假话。
suyin: Echoes are a little flat. They're tired. I'll say which is the true one, and you point. Not that. Not that. That. | 回声会低一点点，它们累了。我来说哪一声是真的，你来指。不是。不是。这个。
- pic=off show=suyin: I pointed. It was exactly the way I was sure the sea was. | 我指了过去。那恰恰是我认定有海的方向。
* suyin+15: Trust her ear. Give her my arm. | 相信她的耳朵，把胳膊递给她。
  -: She took it, and shut her eyes. She said "that" and I steered, through water to the ankle, then the shin, then the ankle. | 她挽住我，闭上了眼。她说“这个”，我就转舵。水没到脚踝，没到小腿，又退回脚踝。
* suyin+5: Ask her to listen once more. | 请她再听一次。
  suyin wry: Of course. It's the same, but I like being asked. Come along, the tide is being very patient. | 好啊。还是那边，不过我喜欢有人问。走吧，潮水已经很有耐心了。
- fade bg=vault music=HEARTH: The steps came out of the white all at once, with Bram on top of them, ringing like a man chopping wood. | 台阶一下子从白茫茫里冒了出来，布拉姆站在顶上，敲钟敲得像在劈柴。
me: Do you often go out in fog? | 你常在雾天出去吗？
suyin: Never. Not in six years. I've missed it very much. | 从不。六年没去过了。我很想念它。
suyin smile reward=9110: I was waiting for someone who could point. | 我一直在等一个会指方向的人。
